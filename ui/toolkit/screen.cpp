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

QSize DesktopSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->virtualSize() : QSize();
}

ScreenWatch::ScreenWatch(QObject* parent) : QObject(parent) {
  settle_.setSingleShot(true);
  settle_.setInterval(0);
  connect(&settle_, &QTimer::timeout, this, &ScreenWatch::Changed);
  const auto report = [this] { settle_.start(); };
  connect(qGuiApp, &QGuiApplication::screenAdded, this, [this, report](QScreen* screen) {
    Watch(screen);
    report();
  });
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, report);
  connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, report);
  for (QScreen* screen : QGuiApplication::screens()) Watch(screen);
}

void ScreenWatch::Watch(QScreen* screen) {
  const auto report = [this] { settle_.start(); };
  connect(screen, &QScreen::geometryChanged, this, report);
  connect(screen, &QScreen::logicalDotsPerInchChanged, this, report);
}

}  // namespace halvora
