// The screen the window lays itself out on: its size in twips and the twips
// scale of its logical DPI (ScreenMetrics), and when it may have changed
// (ScreenWatch). Needs a QGuiApplication for the real screen.
//
// ScreenWatch tells when the screen's size, its resolution, or which screen
// is the primary one may have changed. Qt reports such changes in two ways,
// and both are watched. On X11 a change of the screen's size (a RandR mode or
// monitor change) arrives as a screen added, the primary screen changed and
// the old screen removed, in a burst; on Wayland it arrives as a geometry
// change of the screen itself. Every burst of reports within one pass of the
// event loop becomes one Changed(), delivered from the event loop once the
// screens have settled.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>

#include "ui/logic/twips.h"
#include "ui/toolkit/twips_scale.h"

class QScreen;

namespace halvora {

// The whole screen as the window lays itself out on it.
struct ScreenMetrics {
  TwipsSize size;
  TwipsScale scale;
  // The screen's top-left corner on the desktop, in pixels: where the window
  // stands when the primary screen is not the leftmost.
  QPoint origin = {0, 0};
};

// The primary screen's size, logical DPI and place.
ScreenMetrics ReadPrimaryScreen();
// A screen of `width_px` x `height_px` pixels at the given logical DPI.
ScreenMetrics ScreenOfPixels(int width_px, int height_px, double dpi);
// The size of the whole desktop, every screen of the primary one's virtual
// desktop together, in device-independent pixels; empty without a screen.
QSize DesktopSize();

class ScreenWatch : public QObject {
  Q_OBJECT

 public:
  explicit ScreenWatch(QObject* parent = nullptr);

 signals:
  void Changed();

 private:
  void Watch(QScreen* screen);

  QTimer settle_;
};

}  // namespace halvora
