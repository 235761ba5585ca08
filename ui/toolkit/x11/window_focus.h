// Keeping the keyboard on the main window when the window manager lets it
// drop.
//
// Some window managers give the focus back to no window at all when a window
// above ours closes: Openbox, for one, never falls back to a window that is
// kept out of the task bar, as ours is. The keyboard then reaches nobody
// until the user clicks. Two remedies, both harmless where the manager does
// hand the focus back:
// - ReactivateWindow asks for the window to be made active again, which the
//   window does whenever one of its own prompts has closed;
// - KeepFocusWhenOrphaned watches the window: whenever a window above it may
//   have gone (part of it is uncovered, or the window manager's list of
//   windows changes) while the window manager reports no active window (on
//   X11, the root window's _NET_ACTIVE_WINDOW names none, or names a window
//   it no longer manages), it asks to be made active. It never takes the
//   focus from another program's window.
// On platforms other than X11 the compositor keeps the focus itself, and
// only the request of ReactivateWindow is made.
#pragma once

class QWidget;

namespace halvora {

void ReactivateWindow(QWidget& window);
void KeepFocusWhenOrphaned(QWidget& window);

}  // namespace halvora
