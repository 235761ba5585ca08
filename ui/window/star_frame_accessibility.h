// How assistive technology sees the star frame: a graphic named after the
// frame's caption, with a description of what it shows. The frame is a
// plain widget to Qt, which would offer it as an unnamed client area.
#pragma once

namespace halvora {

inline constexpr const char* kStarFrameAccessibleDescription =
    "An animated star field: small green stars flicker in and out in five groups, and larger blue, red, "
    "yellow, orange and magenta stars form at each group's centre of mass and drift toward it.";

// Makes every StarFrame report the graphic role. Idempotent; call before the
// first frame is created.
void InstallStarFrameAccessibility();

}  // namespace halvora
