#include "ui/toolkit/colors.h"

namespace halvora {

QColor ActiveBorderColor(const QPalette& palette) { return palette.color(QPalette::Active, QPalette::Window); }

QColor ToQColor(Color color, const QColor& active_border) {
  if (color == kActiveBorder) return active_border;
  constexpr unsigned kByte = 0xFF;
  return QColor(static_cast<int>(color & kByte), static_cast<int>((color >> 8) & kByte),
                static_cast<int>((color >> 16) & kByte));
}

Rgb ToRgb(const QColor& color) { return color.rgb() & 0xFFFFFF; }

}  // namespace halvora

namespace halvora {

QPalette FallbackPalette() {
  // Qt's own light grey, and the edges Qt's default scheme gives it (a
  // palette built from the grey alone would derive a darker dark edge).
  constexpr QRgb kWindow = 0xEFEFEF;
  constexpr QRgb kLightEdge = 0xFFFFFF;
  constexpr QRgb kDarkEdge = 0x9F9F9F;
  QPalette palette{QColor(kWindow)};
  palette.setColor(QPalette::Window, QColor(kWindow));
  palette.setColor(QPalette::Light, QColor(kLightEdge));
  palette.setColor(QPalette::Dark, QColor(kDarkEdge));
  return palette;
}

}  // namespace halvora
