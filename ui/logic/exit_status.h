// The program's exit statuses besides 0, the normal end: both the command
// line and screensaver mode end with them, and the manual page lists them.
#pragma once

namespace halvora {

inline constexpr int kExitNoDisplay = 1;  // no display could be opened, or not one the mode can use
inline constexpr int kExitRefused = 2;    // a refused option or value, or a window id that names no window

}  // namespace halvora
