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
