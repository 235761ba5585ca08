#include "ui/toolkit/x11/foreign_window.h"

#include <cstdlib>
#include <vector>

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QWindow>

#include "ui/toolkit/x11/x11_connection.h"

namespace halvora {
namespace {

struct Geometry {
  QSize size;
  xcb_window_t root;
};

std::optional<Geometry> GeometryOf(xcb_connection_t* connection, xcb_window_t window) {
  const auto geometry = Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
  if (!geometry) return std::nullopt;
  return Geometry{QSize(geometry->width, geometry->height), geometry->root};
}

// DISPLAY as xcb reads it; the screen number is 0 when it names none.
struct DisplayName {
  std::string host;
  int display = 0;
  int screen = 0;
};

DisplayName ParsedDisplay() {
  char* host = nullptr;
  DisplayName name;
  if (xcb_parse_display(nullptr, &host, &name.display, &name.screen) == 0) return {};
  if (host != nullptr) name.host = host;
  std::free(host);
  return name;
}

// The number of the screen whose root is `root`, or -1.
int ScreenWithRoot(xcb_connection_t* connection, xcb_window_t root) {
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; screens.rem > 0; ++i, xcb_screen_next(&screens)) {
    if (screens.data->root == root) return i;
  }
  return -1;
}

xcb_window_t DefaultRoot(xcb_connection_t* connection) {
  // The screen DISPLAY names, as Qt itself chose it.
  const int screen_number = ParsedDisplay().screen;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screen_number && screens.rem > 1; ++i) xcb_screen_next(&screens);
  return screens.data->root;
}

bool IsInputOnly(xcb_connection_t* connection, xcb_window_t window) {
  const auto attributes =
      Owned(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
  return attributes && attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name, std::uint16_t length) {
  const auto reply = Owned(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, length, name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Adds StructureNotify to what this client already selects on `window` (Qt
// may select other events on the root). False when there is no such window,
// or none that can be drawn in (an input-only window).
bool WatchStructure(xcb_connection_t* connection, xcb_window_t window) {
  const auto attributes =
      Owned(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
  if (!attributes || attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY) return false;
  const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_generic_error_t* error =
      xcb_request_check(connection, xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &mask));
  std::free(error);
  return error == nullptr;
}

}  // namespace

bool ForeignWindow::Available() { return X11Connection() != nullptr; }

std::unique_ptr<ForeignWindow> ForeignWindow::Find(std::uint32_t id) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || id == XCB_WINDOW_NONE) return nullptr;
  // A window of another screen cannot hold this screen's windows.
  const xcb_window_t root = DefaultRoot(connection);
  const std::optional<Geometry> before = GeometryOf(connection, id);
  if (!before || before->root != root) return nullptr;
  if (!WatchStructure(connection, id)) return nullptr;
  // Read after the watch starts, so no change of size slips between.
  const std::optional<Geometry> geometry = GeometryOf(connection, id);
  if (!geometry) return nullptr;
  return std::unique_ptr<ForeignWindow>(new ForeignWindow(id, geometry->size, id == root));
}

ForeignWindow::Absence ForeignWindow::WhyNotFound(std::uint32_t id) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || id == XCB_WINDOW_NONE) return {};
  const std::optional<Geometry> geometry = GeometryOf(connection, id);
  if (!geometry) return {};
  if (geometry->root != DefaultRoot(connection)) {
    const int screen = ScreenWithRoot(connection, geometry->root);
    const DisplayName name = ParsedDisplay();
    return {Absence::Kind::kOtherScreen, screen,
            name.host + ":" + std::to_string(name.display) + "." + std::to_string(screen)};
  }
  if (IsInputOnly(connection, id)) return {Absence::Kind::kInputOnly, 0, {}};
  return {};
}

std::uint32_t ForeignWindow::VirtualRoot() {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return XCB_WINDOW_NONE;
  const xcb_window_t root = DefaultRoot(connection);
  static constexpr char kVirtualRoot[] = "__SWM_VROOT";
  const xcb_atom_t virtual_root = Atom(connection, kVirtualRoot, sizeof kVirtualRoot - 1);
  const auto tree = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
  if (!tree || virtual_root == XCB_ATOM_NONE) return root;

  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  const int count = xcb_query_tree_children_length(tree.get());
  std::vector<xcb_get_property_cookie_t> cookies;
  cookies.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    cookies.push_back(xcb_get_property(connection, 0, children[i], virtual_root, XCB_ATOM_WINDOW, 0, 1));
  }
  xcb_window_t found = XCB_WINDOW_NONE;
  for (xcb_get_property_cookie_t cookie : cookies) {
    const auto property = Owned(xcb_get_property_reply(connection, cookie, nullptr));
    if (found != XCB_WINDOW_NONE || !property || property->type != XCB_ATOM_WINDOW || property->format != 32 ||
        xcb_get_property_value_length(property.get()) != sizeof(xcb_window_t)) {
      continue;
    }
    found = *static_cast<const xcb_window_t*>(xcb_get_property_value(property.get()));
  }
  return found != XCB_WINDOW_NONE ? found : root;
}

ForeignWindow::ForeignWindow(std::uint32_t id, QSize size, bool is_screen_root)
    : id_(id), size_(size), host_(QWindow::fromWinId(id)), is_screen_root_(is_screen_root) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

ForeignWindow::~ForeignWindow() {
  QCoreApplication::instance()->removeNativeEventFilter(this);
  delete host_;
}

QSize ForeignWindow::Size() const {
  const qreal ratio = host_->devicePixelRatio();
  return QSize(qRound(size_.width() / ratio), qRound(size_.height() / ratio));
}

void ForeignWindow::SetInner(std::uint32_t inner) { inner_ = inner; }

bool ForeignWindow::nativeEventFilter(const QByteArray& event_type, void* message, qintptr* /*result*/) {
  if (event_type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  constexpr std::uint8_t kSentFlag = 0x80;
  switch (event->response_type & ~kSentFlag) {
    case 0: {
      // An error: once the window is gone, every request still on its way
      // about it (and about the window inside it) fails; none is news.
      const auto* error = static_cast<const xcb_generic_error_t*>(message);
      if (gone_) return true;
      if (error->resource_id != id_ && (inner_ == 0 || error->resource_id != inner_)) return false;
      ReportGone();
      return true;
    }
    case XCB_CONFIGURE_NOTIFY: {
      const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
      const QSize size(configure->width, configure->height);
      if (configure->window == id_ && size != size_ && !gone_) {
        size_ = size;
        emit Resized(Size());
      }
      return false;
    }
    case XCB_DESTROY_NOTIFY:
      if (static_cast<const xcb_destroy_notify_event_t*>(message)->window == id_) ReportGone();
      return false;
    default:
      return false;
  }
}

void ForeignWindow::ReportGone() {
  if (gone_) return;
  gone_ = true;
  emit Gone();
}

}  // namespace halvora
