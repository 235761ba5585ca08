// What the window asks of the window manager: no border, no title bar, and
// no entry in the task bar.
#pragma once

class QWidget;

namespace halvora {

// Makes `window` a top-level window with no border and no title bar that is
// kept out of the task bar (and pager) but still takes the keyboard. On X11
// the task-bar exclusion is the window state _NET_WM_STATE_SKIP_TASKBAR, set
// before the window is first shown; other platforms keep their default.
void MakeBorderlessScreenWindow(QWidget& window);

}  // namespace halvora
