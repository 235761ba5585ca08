#include "ui/toolkit/x11/window_focus.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "ui/toolkit/x11/x11_connection.h"

namespace halvora {
namespace {

// The names the window manager publishes on the root window.
struct ManagerNames {
  xcb_window_t root = XCB_WINDOW_NONE;
  xcb_atom_t active_window = XCB_ATOM_NONE;
  xcb_atom_t client_list = XCB_ATOM_NONE;
};

// Asked for together, in one round trip: this runs before the first show.
ManagerNames NamesFor(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_query_tree_cookie_t tree = xcb_query_tree(connection, window);
  const std::vector<xcb_atom_t> atoms = InternAtoms(connection, {"_NET_ACTIVE_WINDOW", "_NET_CLIENT_LIST"});
  const auto reply = Owned(xcb_query_tree_reply(connection, tree, nullptr));
  return {reply != nullptr ? reply->root : xcb_window_t{XCB_WINDOW_NONE}, atoms[0], atoms[1]};
}

xcb_get_property_cookie_t AskForWindowList(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t property) {
  // Far more windows than any desktop manages; a longer list is cut short.
  constexpr std::uint32_t kMaxWindows = 1 << 16;
  return xcb_get_property(connection, 0, root, property, XCB_ATOM_WINDOW, 0, kMaxWindows);
}

// The windows the asked-for property lists, or nothing when it is not set.
std::optional<std::vector<xcb_window_t>> WindowList(xcb_connection_t* connection, xcb_get_property_cookie_t cookie) {
  const auto reply = Owned(xcb_get_property_reply(connection, cookie, nullptr));
  if (reply == nullptr || reply->type != XCB_ATOM_WINDOW || reply->format != 32) return std::nullopt;
  const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
  const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(xcb_window_t);
  return std::vector<xcb_window_t>(windows, windows + count);
}

// Whether the window manager reports that no window is active. A display
// without an EWMH window manager reports nothing, and nothing is done there.
bool NoWindowIsActive(xcb_connection_t* connection, const ManagerNames& names) {
  const xcb_get_property_cookie_t active_cookie = AskForWindowList(connection, names.root, names.active_window);
  const xcb_get_property_cookie_t managed_cookie = AskForWindowList(connection, names.root, names.client_list);
  const auto active = WindowList(connection, active_cookie);
  const auto managed = WindowList(connection, managed_cookie);
  if (!active) return false;
  if (active->empty() || active->front() == XCB_WINDOW_NONE) return true;
  // Openbox leaves the closed window's id behind.
  return managed && std::find(managed->begin(), managed->end(), active->front()) == managed->end();
}

// Looks again whenever a window above ours may have gone: when part of ours
// is uncovered, and when the window manager's list of windows changes (which
// may come after the exposure).
class OrphanedFocusWatch final : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit OrphanedFocusWatch(QWidget& window) : QObject(&window), window_(window) {
    window_.windowHandle()->installEventFilter(this);
    connection_ = X11Connection();
    if (connection_ == nullptr) return;
    names_ = NamesFor(connection_, static_cast<xcb_window_t>(window_.winId()));
    if (names_.root == XCB_WINDOW_NONE || names_.active_window == XCB_ATOM_NONE ||
        names_.client_list == XCB_ATOM_NONE) {
      connection_ = nullptr;
      return;
    }
    TakeEventsOf(connection_, names_.root, XCB_EVENT_MASK_PROPERTY_CHANGE);
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~OrphanedFocusWatch() override {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
  }
  OrphanedFocusWatch(const OrphanedFocusWatch&) = delete;
  OrphanedFocusWatch& operator=(const OrphanedFocusWatch&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Looked at once the uncovered part is painted: the questions to the
    // server would hold the paint back.
    if (event->type() == QEvent::Expose) {
      QMetaObject::invokeMethod(this, &OrphanedFocusWatch::TakeOrphanedFocus, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    constexpr std::uint8_t kSentFlag = 0x80;
    if ((event->response_type & ~kSentFlag) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (change->window == names_.root && change->atom == names_.client_list) TakeOrphanedFocus();
    return false;
  }

 private:
  void TakeOrphanedFocus() {
    if (connection_ == nullptr || !window_.isVisible() || window_.isActiveWindow()) return;
    if (NoWindowIsActive(connection_, names_)) ReactivateWindow(window_);
  }

  QWidget& window_;
  xcb_connection_t* connection_ = nullptr;
  ManagerNames names_;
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
