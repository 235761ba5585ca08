// Twips to screen pixels and back, in Qt's types, at the screen's logical DPI.
//
// The snapping rule is ui/logic/pixel_snap.h's (each position and size
// rounded on its own, a half to the even neighbour). Twips stay the truth:
// the window keeps its layout in twips and only derives pixels, and a pixel
// count reads back as twips exactly (px x 1440 / DPI), without rounding.
#pragma once

#include <optional>

#include <QPoint>
#include <QRect>

#include "ui/logic/pixel_snap.h"
#include "ui/logic/twips.h"

namespace halvora {

class TwipsScale {
 public:
  // A scale for the given logical DPI (the same for both axes by default).
  explicit TwipsScale(double dpi_x, double dpi_y);
  explicit TwipsScale(double dpi) : TwipsScale(dpi, dpi) {}

  double DpiX() const { return dpi_x_; }
  double DpiY() const { return dpi_y_; }
  PixelDensity Density() const { return {dpi_x_, dpi_y_}; }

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

  static constexpr double kMaxPixels = kMaxPixelsFromOrigin;

 private:
  double dpi_x_;
  double dpi_y_;
};

}  // namespace halvora
