#include "ui/toolkit/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace halvora {

ScreenMetrics ReadPrimaryScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const TwipsScale scale(screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
  const QRect pixels = screen->geometry();
  return {{scale.XToTwips(pixels.width()), scale.YToTwips(pixels.height())}, scale, pixels.topLeft()};
}

ScreenMetrics ScreenOfPixels(int width_px, int height_px, double dpi) {
  const TwipsScale scale(dpi);
  return {{scale.XToTwips(width_px), scale.YToTwips(height_px)}, scale};
}

}  // namespace halvora
