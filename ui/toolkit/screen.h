// The screen the window lays itself out on: its size in twips and the twips
// scale of its logical DPI. Needs a QGuiApplication for the real screen.
#pragma once

#include <QPoint>

#include "ui/logic/twips.h"
#include "ui/toolkit/twips_scale.h"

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

}  // namespace halvora
