// What the window asks of the window manager or compositor: no border, no
// title bar, no entry in the task bar, and the whole screen.
#pragma once

class QWidget;

namespace halvora {

// Makes `window` a top-level window with no border and no title bar that
// still takes the keyboard.
//
// Where windows place themselves (X11, with or without a window manager), the
// window keeps the place and size it sets, and is kept out of the task bar and
// the pager by the window states _NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER, set before it is first shown. Where only the
// compositor places windows (Wayland), a window that sets its own place would
// be put below the compositor's panel; there it asks for the full-screen
// state instead, which covers the whole output, and no X11 hint is set.
void MakeBorderlessScreenWindow(QWidget& window);

// False where the compositor alone places windows, and a window's or a
// prompt's own position is not used (Qt's Wayland platforms).
bool WindowsPlaceThemselves();

}  // namespace halvora
