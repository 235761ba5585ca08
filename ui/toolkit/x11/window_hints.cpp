#include "ui/toolkit/x11/window_hints.h"

#include <array>
#include <cstdint>
#include <vector>

#include <QGuiApplication>
#include <QWidget>

#include "ui/toolkit/x11/x11_connection.h"

namespace halvora {
namespace {

// Qt merges its own states into whatever _NET_WM_STATE holds when it maps the
// window, so states written here before the first show survive it.
void SkipTaskbarOnX11(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  const std::vector<xcb_atom_t> atoms =
      InternAtoms(connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
  const std::array<xcb_atom_t, 2> skips = {atoms[1], atoms[2]};
  const auto native = static_cast<xcb_window_t>(window.winId());
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, native, atoms[0], XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(skips.size()), skips.data());
  xcb_flush(connection);
}

}  // namespace

bool WindowsPlaceThemselves() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void MakeBorderlessScreenWindow(QWidget& window) {
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  if (WindowsPlaceThemselves()) {
    SkipTaskbarOnX11(window);
  } else {
    window.setWindowState(window.windowState() | Qt::WindowFullScreen);
  }
}

}  // namespace halvora
