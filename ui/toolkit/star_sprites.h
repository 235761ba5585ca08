// The stars' sprites for the surfaces Qt serves: the plain pixels of
// sprite_pixels.h (one SpriteSet, the same bits every surface shows), each
// also wrapped in a QImage without a copy for Qt's painter.
//
// Only at a whole-number device pixel ratio does a sprite land on whole
// device pixels. At any other ratio, or beyond kMaxSpritePx a side, there
// is no sprite (the image is null) and Qt's painter draws the circle in
// place (DrawStarInPlace) in the same colour, antialiased.
#pragma once

#include <vector>

#include <QColor>
#include <QImage>

#include "ui/logic/frame_scene.h"
#include "ui/logic/sprite_pixels.h"

class QPainter;

namespace halvora {

class StarSprites {
 public:
  // Brings the sprites up to `looks` (a new look gets its sprite now) at
  // `ratio`, with `background` for kActiveBorder; all are drawn afresh when
  // the ratio or the background changed.
  void Follow(const std::vector<SpriteLook>& looks, const QColor& background, qreal ratio);
  // The sprites' pixels at the whole ratio last followed (none at a
  // fractional one), for a surface that keeps copies of its own.
  const SpriteSet& Pixels() const { return pixels_; }

  // Null when the circle is to be drawn in place.
  const QImage& Image(int sprite) const { return images_[static_cast<std::size_t>(sprite)]; }
  // Draws sprite `sprite`'s circle for a star in `star_box` (logical pixels).
  void DrawStarInPlace(QPainter& painter, int sprite, const PixelBox& star_box) const;

 private:
  SpriteSet pixels_;
  std::vector<QImage> images_;
  std::vector<QColor> colors_;
  QColor background_;
  qreal ratio_ = 0.0;
};

}  // namespace halvora
