// Whether the program can draw on the screen a display offers, decided
// before any window is made: on a screen of too few bits per pixel Qt's
// raster painting has no image format for the window (every paint fails and
// text fields crash), and a platform may offer no screen at all.
#pragma once

#include <optional>
#include <string>

namespace halvora {

// The fewest bits per pixel the window can be drawn at.
inline constexpr int kMinDrawableDepth = 15;

// The one line (ending in a line feed) that says why the program cannot
// draw on a screen of `depth` bits per pixel, or on no screen when `depth`
// is nothing; nothing when it can draw there.
std::optional<std::string> UndrawableScreenLine(std::optional<int> depth);

}  // namespace halvora
