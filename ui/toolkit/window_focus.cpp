#include "ui/toolkit/window_focus.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "ui/toolkit/x11_connection.h"

namespace halvora {
namespace {

// Replies of xcb are malloc'ed.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The windows a property of `root` lists, or nothing when it is not set.
std::optional<std::vector<xcb_window_t>> WindowList(xcb_connection_t* connection, xcb_window_t root,
                                                    std::string_view property) {
  const xcb_atom_t atom = InternAtom(connection, property);
  if (atom == XCB_ATOM_NONE) return std::nullopt;
  // Far more windows than any desktop manages; a longer list is cut short.
  constexpr std::uint32_t kMaxWindows = 1 << 16;
  const ReplyPtr<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, root, atom, XCB_ATOM_WINDOW, 0, kMaxWindows),
                             nullptr),
      &std::free);
  if (reply == nullptr || reply->type != XCB_ATOM_WINDOW || reply->format != 32) return std::nullopt;
  const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
  const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(xcb_window_t);
  return std::vector<xcb_window_t>(windows, windows + count);
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  const ReplyPtr<xcb_query_tree_reply_t> reply(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
  return reply != nullptr ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Whether the window manager reports that no window is active. A display
// without an EWMH window manager reports nothing, and nothing is done there.
bool NoWindowIsActive(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return false;
  const xcb_window_t root = RootOf(connection, static_cast<xcb_window_t>(window.winId()));
  if (root == XCB_WINDOW_NONE) return false;
  const auto active = WindowList(connection, root, "_NET_ACTIVE_WINDOW");
  if (!active) return false;
  if (active->empty() || active->front() == XCB_WINDOW_NONE) return true;
  // Openbox leaves the closed window's id behind.
  const auto managed = WindowList(connection, root, "_NET_CLIENT_LIST");
  return managed && std::find(managed->begin(), managed->end(), active->front()) == managed->end();
}

// Looks again whenever a window above ours may have gone: when part of ours
// is uncovered, and when the window manager's list of windows changes (which
// may come after the exposure).
class OrphanedFocusWatch final : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit OrphanedFocusWatch(QWidget& window) : QObject(&window), window_(window) {
    window_.windowHandle()->installEventFilter(this);
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) return;
    root_ = RootOf(connection, static_cast<xcb_window_t>(window_.winId()));
    client_list_ = InternAtom(connection, "_NET_CLIENT_LIST");
    if (root_ == XCB_WINDOW_NONE || client_list_ == XCB_ATOM_NONE) return;
    WatchRootProperties(connection);
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~OrphanedFocusWatch() override {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
  }
  OrphanedFocusWatch(const OrphanedFocusWatch&) = delete;
  OrphanedFocusWatch& operator=(const OrphanedFocusWatch&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose) TakeOrphanedFocus();
    return QObject::eventFilter(watched, event);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    constexpr std::uint8_t kSentFlag = 0x80;
    if ((event->response_type & ~kSentFlag) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (change->window == root_ && change->atom == client_list_) TakeOrphanedFocus();
    return false;
  }

 private:
  // Adds property changes to the events this program takes from the root
  // window, keeping those Qt asked for.
  void WatchRootProperties(xcb_connection_t* connection) const {
    const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root_), nullptr),
        &std::free);
    if (attributes == nullptr || (attributes->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE) != 0) return;
    const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
  }

  void TakeOrphanedFocus() {
    if (window_.isVisible() && !window_.isActiveWindow() && NoWindowIsActive(window_)) ReactivateWindow(window_);
  }

  QWidget& window_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_atom_t client_list_ = XCB_ATOM_NONE;
};

}  // namespace

void ReactivateWindow(QWidget& window) {
  if (window.isVisible()) window.activateWindow();
}

void KeepFocusWhenOrphaned(QWidget& window) {
  window.winId();  // the native window, whose exposures are watched
  new OrphanedFocusWatch(window);
}

}  // namespace halvora
