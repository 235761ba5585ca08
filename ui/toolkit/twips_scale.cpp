#include "ui/toolkit/twips_scale.h"

#include <cmath>

#include "ui/logic/number_conversion.h"

namespace halvora {
namespace {

double ExactPixels(double twips, double dpi) { return twips * dpi / kTwipsPerInch; }

bool Drawable(double pixels) { return std::isfinite(pixels) && std::fabs(pixels) <= TwipsScale::kMaxPixels; }

int Snap(double pixels) { return RoundToInt32(pixels).value_or(0); }

}  // namespace

TwipsScale::TwipsScale(double dpi_x, double dpi_y) : dpi_x_(dpi_x), dpi_y_(dpi_y) {}

int TwipsScale::XToPixels(double twips) const { return Snap(ExactPixels(twips, dpi_x_)); }
int TwipsScale::YToPixels(double twips) const { return Snap(ExactPixels(twips, dpi_y_)); }

QRect TwipsScale::ToPixels(const TwipsRect& rect) const {
  return {XToPixels(rect.left), YToPixels(rect.top), XToPixels(rect.width), YToPixels(rect.height)};
}

QPoint TwipsScale::ToPixels(double left, double top) const { return {XToPixels(left), YToPixels(top)}; }

std::optional<QRect> TwipsScale::BoxToPixels(const TwipsRect& rect) const {
  const double x = ExactPixels(rect.left, dpi_x_);
  const double y = ExactPixels(rect.top, dpi_y_);
  const double w = ExactPixels(rect.width, dpi_x_);
  const double h = ExactPixels(rect.height, dpi_y_);
  if (!Drawable(x) || !Drawable(y) || !Drawable(w) || !Drawable(h)) return std::nullopt;
  return QRect(Snap(x), Snap(y), Snap(w), Snap(h));
}

}  // namespace halvora
