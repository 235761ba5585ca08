// A bound on the toolkit's teardown once the program has decided to end.
//
// After the event loop returns, the windows and the application are
// destroyed, and the toolkit closes its connection to the display. Qt 6.4's
// Wayland platform can deadlock there: it joins its event-reading thread
// while that thread waits for a read the main thread prepared and will never
// finish, so a program whose window was already gone ran on for ever. Once
// LimitTeardown() is called, the process ends with the given status at the
// latest when the limit has passed, whatever the teardown of main()'s objects
// is doing; a teardown that finishes in time ends it as usual, and the exit
// handlers that run after main() returns (a sanitizer's leak check) are not
// bounded.
#pragma once

#include <chrono>

namespace halvora {

inline constexpr std::chrono::seconds kTeardownLimit{2};

// Call once, on the way out of main(), with the status main() returns.
void LimitTeardown(int status, std::chrono::seconds limit = kTeardownLimit);

}  // namespace halvora
