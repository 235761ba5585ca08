// Screensaver mode: the star field alone, drawn into a window that another
// program (a screensaver daemon, its settings preview) owns.
//
// The same main window as ever, in its full-screen layout for the target's
// size, with no buttons, no labels and no caption, laid out afresh whenever
// the target's size changes. It takes no input and maps no window outside the
// target. It ends with status 0 on SIGTERM, SIGINT or SIGHUP and when the
// target goes away; a target that names no window is refused with one line on
// stderr and status 2 before anything is shown.
#pragma once

#include <cstdint>
#include <string>

namespace halvora {

// Where the field goes: the virtual root, or the window `id`, which the
// command line or the environment named as `named_by` (for messages).
struct ScreensaverWindow {
  bool virtual_root = false;
  std::uint32_t id = 0;
  std::string named_by;
};

// Runs until the mode ends and returns the exit status. Needs the
// QApplication; call EndSignals::Catch() before making it.
int RunScreensaver(const ScreensaverWindow& target);

}  // namespace halvora
