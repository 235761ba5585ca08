#include "ui/toolkit/window_hints.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace halvora {
namespace {

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name, std::uint16_t length) {
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, length, name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// Qt merges its own states into whatever _NET_WM_STATE holds when it maps the
// window, so states written here before the first show survive it.
void SkipTaskbarOnX11(QWidget& window) {
  // Other platforms (the offscreen one included) may answer as X11 without
  // an X connection of their own.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  static constexpr char kState[] = "_NET_WM_STATE";
  static constexpr char kSkipTaskbar[] = "_NET_WM_STATE_SKIP_TASKBAR";
  static constexpr char kSkipPager[] = "_NET_WM_STATE_SKIP_PAGER";
  const xcb_atom_t state = InternAtom(connection, kState, sizeof kState - 1);
  const std::array<xcb_atom_t, 2> skips = {InternAtom(connection, kSkipTaskbar, sizeof kSkipTaskbar - 1),
                                           InternAtom(connection, kSkipPager, sizeof kSkipPager - 1)};
  const auto native = static_cast<xcb_window_t>(window.winId());
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, native, state, XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(skips.size()), skips.data());
  xcb_flush(connection);
}

}  // namespace

void MakeBorderlessScreenWindow(QWidget& window) {
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  SkipTaskbarOnX11(window);
}

}  // namespace halvora
