// How assistive technology sees the main window and its star frame.
//
// Both are plain widgets to Qt, which would offer the window as an unnamed
// filler and the frame as an unnamed client area. Here the window is a window
// named by its title (a frame, in AT-SPI's words for an application's
// top-level window), and the star frame a graphic named after the frame's
// caption, with a description of what it shows.
#pragma once

namespace halvora {

inline constexpr const char* kStarFrameAccessibleDescription =
    "An animated star field: small green stars flicker in and out in five groups, and larger blue, red, "
    "yellow, orange and magenta stars form at each group's centre of mass and drift toward it.";

// Idempotent; call before the window is created, so that no interface of the
// plain-widget kind is made for it first.
void InstallWindowAccessibility();

}  // namespace halvora
