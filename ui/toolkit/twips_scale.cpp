#include "ui/toolkit/twips_scale.h"

namespace halvora {

TwipsScale::TwipsScale(double dpi_x, double dpi_y) : dpi_x_(dpi_x), dpi_y_(dpi_y) {}

int TwipsScale::XToPixels(double twips) const { return SnapToPixels(twips, dpi_x_); }
int TwipsScale::YToPixels(double twips) const { return SnapToPixels(twips, dpi_y_); }

QRect TwipsScale::ToPixels(const TwipsRect& rect) const {
  return {XToPixels(rect.left), YToPixels(rect.top), XToPixels(rect.width), YToPixels(rect.height)};
}

QPoint TwipsScale::ToPixels(double left, double top) const { return {XToPixels(left), YToPixels(top)}; }

std::optional<QRect> TwipsScale::BoxToPixels(const TwipsRect& rect) const {
  const std::optional<PixelBox> box = BoxInPixels(rect, Density());
  if (!box) return std::nullopt;
  return QRect(box->left, box->top, box->Width(), box->Height());
}

}  // namespace halvora
