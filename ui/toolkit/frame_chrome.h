// The star frame's own drawing: its background colour, the etched outline
// and the caption (see ui/logic/frame_scene.h for where they go), drawn with
// QPainter on any paint device, so that every surface that shows the frame
// draws them alike.
#pragma once

#include <array>
#include <cstddef>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPen>
#include <QString>

#include "ui/logic/frame_scene.h"
#include "ui/logic/memory_sink.h"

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

// What a surface needs to draw the frame's chrome.
struct ChromeLook {
  FrameGeometry geometry;
  FrameInks inks;
  QString caption;
  QFont font;
  int dpi_x = 0;
  int dpi_y = 0;
};

// The four ChromeStrips() of a frame drawn once (DrawChromeStrip) and kept
// for a surface to copy, until the look or the ratio changes and the owner
// draws them again. At a fractional device pixel ratio a strip would not
// land on whole device pixels: none is drawn, and Qt's painter draws the
// chrome in place instead (DrawPart).
class ChromeImages {
 public:
  void Draw(const ChromeLook& look, qreal ratio);
  const std::array<PixelBox, 4>& Boxes() const { return boxes_; }
  // Null when nothing is to be copied (an empty strip, a fractional ratio).
  const QImage& Image(std::size_t strip) const { return images_[strip]; }
  // The strips as words, for a sink that writes memory itself.
  const ChromeWords& Words() const { return words_; }
  // Draws `part` (frame coordinates, inside strip `strip`) with `painter`:
  // the strip's pixels copied, or at a fractional ratio the chrome drawn there.
  void DrawPart(QPainter& painter, std::size_t strip, const PixelBox& part) const;

 private:
  ChromeLook look_;
  qreal ratio_ = 0.0;
  std::array<PixelBox, 4> boxes_{};
  std::array<QImage, 4> images_;
  ChromeWords words_;
};

}  // namespace halvora
