// The program's exit statuses besides 0, the normal end: both the command
// line and screensaver mode end with them, and the manual page lists them.
#pragma once

namespace halvora {

// No display could be opened, or not one the mode can use: none that can be
// drawn on (no screen, too few bits per pixel), or one lost while running.
inline constexpr int kExitNoDisplay = 1;
// A refused option or value, or a window id that names no window the program
// can draw into (none at all, an input-only one, one on another screen).
inline constexpr int kExitRefused = 2;

}  // namespace halvora
