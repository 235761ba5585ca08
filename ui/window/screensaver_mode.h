// Screensaver mode: the star field alone, drawn into a window that another
// program (a screensaver daemon, its settings preview) owns.
//
// The same main window as ever, in its full-screen layout for the target's
// size (bounded by the screen's, however large the target grows), with no
// buttons, no labels and no caption, laid out afresh whenever the target's
// size changes. It takes no input and maps no window outside the
// target. It ends with status 0 on SIGTERM, SIGINT or SIGHUP and when the
// target goes away; a target that names no window, an input-only one or one
// on another of the display's screens is refused with one line on stderr
// saying which, and status 2, before anything is shown.
#pragma once

#include "ui/logic/screensaver_target.h"
#include "ui/logic/starting_values.h"

namespace halvora {

// Runs until the mode ends and returns the exit status; `target` names a
// window or the root. Needs the QApplication; call EndSignals::Catch() before
// making it.
int RunScreensaver(const ScreensaverTarget& target, const StartingValues& start);

}  // namespace halvora
