#include "ui/logic/pixel_snap.h"

#include <cmath>

#include "ui/logic/number_conversion.h"

namespace halvora {
namespace {

bool Drawable(double pixels) { return std::isfinite(pixels) && std::fabs(pixels) <= kMaxPixelsFromOrigin; }

int Snap(double pixels) { return RoundToInt32(pixels).value_or(0); }

}  // namespace

int SnapToPixels(double twips, double dpi) { return Snap(ExactPixels(twips, dpi)); }

std::optional<PixelBox> BoxInPixels(const TwipsRect& rect, const PixelDensity& density) {
  const double x = ExactPixels(rect.left, density.dpi_x);
  const double y = ExactPixels(rect.top, density.dpi_y);
  const double w = ExactPixels(rect.width, density.dpi_x);
  const double h = ExactPixels(rect.height, density.dpi_y);
  if (!Drawable(x) || !Drawable(y) || !Drawable(w) || !Drawable(h)) return std::nullopt;
  const int left = Snap(x);
  const int top = Snap(y);
  return PixelBox{left, top, left + Snap(w), top + Snap(h)};
}

}  // namespace halvora
