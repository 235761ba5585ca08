// How assistive technology sees the main window itself: as a window named by
// its title. To Qt it is a plain top-level widget, which it would offer as an
// unnamed filler.
#pragma once

namespace halvora {

// Idempotent; call before the main window is created.
void InstallMainWindowAccessibility();

}  // namespace halvora
