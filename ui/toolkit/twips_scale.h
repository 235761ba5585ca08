// Twips to screen pixels and back: the one place where they meet.
//
// px = twips x logical DPI / 1440, taken separately per axis. The snapping
// rule: each position and each size is converted on its own and rounded to
// the nearest whole pixel, a half to the even neighbour. A box therefore keeps
// its pixel size wherever it stands, and its right edge is the rounded left
// plus the rounded width. Twips stay the truth: the window keeps its layout in
// twips and only derives pixels, and a pixel count reads back as twips exactly
// (px x 1440 / DPI), without rounding.
#pragma once

#include <optional>

#include <QPoint>
#include <QRect>

#include "ui/logic/twips.h"

namespace halvora {

inline constexpr double kTwipsPerInch = 1440.0;

class TwipsScale {
 public:
  // A scale for the given logical DPI (the same for both axes by default).
  explicit TwipsScale(double dpi_x, double dpi_y);
  explicit TwipsScale(double dpi) : TwipsScale(dpi, dpi) {}

  double DpiX() const { return dpi_x_; }
  double DpiY() const { return dpi_y_; }

  // Snapped to whole pixels by the rule above. The value must lie within
  // kMaxPixels of the origin once converted; callers with arbitrary model
  // values use BoxToPixels.
  int XToPixels(double twips) const;
  int YToPixels(double twips) const;
  QRect ToPixels(const TwipsRect& rect) const;
  QPoint ToPixels(double left, double top) const;

  // A star's box, or nothing when any of its values lies so far off (or is
  // not finite) that no part of it could show on any screen.
  std::optional<QRect> BoxToPixels(const TwipsRect& rect) const;

  double XToTwips(int pixels) const { return pixels * kTwipsPerInch / dpi_x_; }
  double YToTwips(int pixels) const { return pixels * kTwipsPerInch / dpi_y_; }

  // Beyond this many pixels from the origin a box is off every screen; the
  // bound keeps every pixel rectangle far from integer overflow.
  static constexpr double kMaxPixels = 1 << 24;

 private:
  double dpi_x_;
  double dpi_y_;
};

}  // namespace halvora
