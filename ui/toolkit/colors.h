// The model's colours on the screen, and the desktop colour the frame's
// background stands for.
#pragma once

#include <QColor>
#include <QPalette>

#include "sim/star.h"
#include "ui/logic/sprite_pixels.h"

namespace halvora {

// The desktop's "active border" system colour. Qt names no such colour; the
// active group's Window colour is the one the desktop scheme paints window
// surfaces and frames with, so it stands for it.
QColor ActiveBorderColor(const QPalette& palette);
// A model colour on the screen: 0x00BBGGRR exactly, kActiveBorder as given.
QColor ToQColor(Color color, const QColor& active_border);
// A colour as the plain pixels' 0xRRGGBB (sprite_pixels.h), its alpha dropped.
Rgb ToRgb(const QColor& color);

}  // namespace halvora

namespace halvora {

// The light scheme Qt itself falls back on when no desktop names one: what
// the window shows on a desktop without a colour scheme of its own. For
// pictures drawn without a QGuiApplication, which has no desktop to ask.
QPalette FallbackPalette();

}  // namespace halvora
