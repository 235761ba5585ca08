// The screen the window lays itself out on: its size in twips and the twips
// scale of its logical DPI. Needs a QGuiApplication for the real screen.
#pragma once

#include "ui/logic/twips.h"
#include "ui/toolkit/twips_scale.h"

namespace halvora {

// The whole screen as the window lays itself out on it.
struct ScreenMetrics {
  TwipsSize size;
  TwipsScale scale;
};

// The primary screen's size and logical DPI.
ScreenMetrics ReadPrimaryScreen();
// A screen of `width_px` x `height_px` pixels at the given logical DPI.
ScreenMetrics ScreenOfPixels(int width_px, int height_px, double dpi);

}  // namespace halvora
