#include "ui/toolkit/colors.h"

namespace halvora {

QColor ActiveBorderColor(const QPalette& palette) { return palette.color(QPalette::Active, QPalette::Window); }

QColor ToQColor(Color color, const QColor& active_border) {
  if (color == kActiveBorder) return active_border;
  constexpr unsigned kByte = 0xFF;
  return QColor(static_cast<int>(color & kByte), static_cast<int>((color >> 8) & kByte),
                static_cast<int>((color >> 16) & kByte));
}

}  // namespace halvora

namespace halvora {

QPalette FallbackPalette() {
  // Qt's own light grey; the lighter and darker shades (the border's edges)
  // follow from it as Qt derives them.
  constexpr int kWindowGrey = 0xEF;
  return QPalette(QColor(kWindowGrey, kWindowGrey, kWindowGrey));
}

}  // namespace halvora
