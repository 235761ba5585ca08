// Twips to whole pixels: the snapping rule, in plain C++ so that every
// surface the field is drawn on (the window's frame, a native surface, a
// desktop background) places a star on the same pixels.
//
// px = twips x DPI / 1440, per axis. Each position and each size is
// converted on its own and rounded to the nearest whole pixel, a half to the
// even neighbour, so a box keeps its pixel size wherever it stands and its
// right edge is the rounded left plus the rounded width.
#pragma once

#include <optional>

#include "ui/logic/pixel_box.h"
#include "ui/logic/twips.h"

namespace halvora {

inline constexpr double kTwipsPerInch = 1440.0;
// Beyond this many pixels from the origin a box is off every screen; the
// bound keeps every pixel rectangle far from integer overflow.
inline constexpr double kMaxPixelsFromOrigin = 1 << 24;

// The resolution twips are converted at, in dots per inch along each axis.
struct PixelDensity {
  double dpi_x = 96.0;
  double dpi_y = 96.0;

  friend bool operator==(const PixelDensity&, const PixelDensity&) = default;
};

// Unrounded pixels.
inline double ExactPixels(double twips, double dpi) { return twips * dpi / kTwipsPerInch; }
// Rounded by the rule above; 0 for a value too large for a pixel count.
int SnapToPixels(double twips, double dpi);
// A box, or nothing when any of its values lies so far off (or is not
// finite) that no part of it could show on any screen.
std::optional<PixelBox> BoxInPixels(const TwipsRect& rect, const PixelDensity& density);

}  // namespace halvora
