/*
 * Derives one seen flag for a widget's top-level window from Qt's state and X11 visibility
 * notices, and emits SeenChanged only when it flips. Qt events on the widget and its QWindow queue
 * an Update, while the native filter records whether the server reports the window fully obscured
 * and updates at once. WatchNativeWindow attaches again whenever Qt creates a new QWindow or
 * native window, and resets the covered flag for it.
 */
#include "ui/toolkit/x11/window_visibility.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "ui/toolkit/x11/x11_connection.h"

namespace halvora {

WindowVisibility::WindowVisibility(QWidget& window) : QObject(&window), window_(window) {
  window_.installEventFilter(this);
  QCoreApplication::instance()->installNativeEventFilter(this);
  // Picks up a native window that already exists before any Show event arrives.
  WatchNativeWindow();
  Update();
}

WindowVisibility::~WindowVisibility() {
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void WindowVisibility::WatchNativeWindow() {
  QWindow* surface = window_.windowHandle();
  if (surface == nullptr) return;
  if (surface != watched_surface_) {
    surface->installEventFilter(this);
    watched_surface_ = surface;
  }
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || surface->handle() == nullptr) return;
  const auto native = static_cast<xcb_window_t>(surface->winId());
  // Each native window is asked for visibility events once; a new one counts as uncovered until
  // the server says otherwise.
  if (native == x11_window_) return;
  x11_window_ = native;
  fully_covered_ = false;
  TakeEventsOf(connection, native, XCB_EVENT_MASK_VISIBILITY_CHANGE);
}

bool WindowVisibility::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::WinIdChange:
    case QEvent::PlatformSurface:
      WatchNativeWindow();
      // These events also change what Update reads, so they queue it as well.
      [[fallthrough]];
    case QEvent::Hide:
    case QEvent::Expose:
    case QEvent::WindowStateChange:
      // Qt updates the state it reports after its handlers ran.
      QMetaObject::invokeMethod(this, &WindowVisibility::Update, Qt::QueuedConnection);
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

bool WindowVisibility::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (x11_window_ == 0 || type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event sent by another client; masking it off lets those notices count
  // too.
  if ((event->response_type & ~0x80) != XCB_VISIBILITY_NOTIFY) return false;
  const auto* notice = static_cast<const xcb_visibility_notify_event_t*>(message);
  if (notice->window != x11_window_) return false;
  // Only fully obscured counts as covered; partly obscured or unobscured clears the flag.
  fully_covered_ = notice->state == XCB_VISIBILITY_FULLY_OBSCURED;
  Update();
  return false;
}

void WindowVisibility::Update() {
  const QWindow* surface = window_.windowHandle();
  const bool seen =
      window_.isVisible() && !window_.isMinimized() && surface != nullptr && surface->isExposed() && !fully_covered_;
  // An unchanged state emits nothing, so repeated queued Updates are harmless.
  if (seen == seen_) return;
  seen_ = seen;
  emit SeenChanged(seen);
}

}  // namespace halvora
