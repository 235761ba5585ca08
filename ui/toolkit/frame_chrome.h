// The star frame's own drawing: its background colour, the etched outline
// and the caption (see ui/logic/frame_scene.h for where they go), drawn with
// QPainter on any paint device, so that every surface that shows the frame
// draws them alike.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPen>
#include <QString>

#include "ui/logic/frame_scene.h"

class QPainter;

namespace halvora {

// The desktop's colours the frame is drawn in.
struct FrameInks {
  QColor background;  // the active border
  QPen dark_edge;
  QPen light_edge;
  QPen caption;

  // The inks a palette gives; equal inks compare equal.
  static FrameInks Of(const QPalette& palette);
  bool operator==(const FrameInks& other) const;
};

// The outline and, when `caption` is not empty, the caption's box filled with
// the background and its text centred in it, in `font`. Draws nothing else:
// the caller fills the background first.
void DrawFrameChrome(QPainter& painter, const FrameGeometry& geometry, const FrameInks& inks, const QString& caption,
                     const QFont& font);

// One of ChromeStrips(geometry) as an opaque image of `ratio` device pixels
// to a logical one: the background with the chrome over it, pixel for pixel
// as DrawFrameChrome draws it on a surface of that ratio. `dpi_x` and `dpi_y`
// are the logical DPI the font's points are measured at (the screen's).
QImage DrawChromeStrip(const PixelBox& strip, const FrameGeometry& geometry, const FrameInks& inks,
                       const QString& caption, const QFont& font, int ratio, int dpi_x, int dpi_y);

}  // namespace halvora
