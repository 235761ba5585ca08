// The program's exit statuses besides 0, the normal end: the command line,
// screensaver mode and the wallpaper end with them, and the manual page
// lists them.
#pragma once

namespace halvora {

// No display or compositor could be opened, or not one the mode can use, or
// the compositor went away.
inline constexpr int kExitNoDisplay = 1;
inline constexpr int kExitRefused = 2;    // a refused option or value, or a window id that names no window

}  // namespace halvora
