// The end of the program, as the Exit button brings it.
#pragma once

class QWidget;

namespace halvora {

class ClockTimer;

// Ends the program at once: the timer stops first (so no further tick runs),
// the window goes away and the event loop, nested ones included, is left with
// exit status 0.
void EndProgram(ClockTimer& timer, QWidget& window);

}  // namespace halvora
