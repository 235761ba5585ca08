// The stars' pictures: one sprite per look of FrameScene::Looks(), drawn with
// QPainter into QImages, no widget needed (any surface that shows the field
// uses them: the window's frame, a native window, a desktop background).
//
// A sprite is the look's PaintedArea() at the device pixel ratio: an
// antialiased circle filling the star's box, in the look's colour (the
// background colour for kActiveBorder), on transparent pixels, premultiplied
// ARGB32 with the image's device pixel ratio set. Only at a whole-number
// ratio does a sprite land on whole device pixels and so look exactly like
// the circle drawn in place; at any other ratio, or beyond kMaxSpritePx a
// side, the image stays null and the surface draws the circle in place
// (DrawStarInPlace), which gives the same picture.
#pragma once

#include <cstdint>
#include <vector>

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPen>

#include "ui/logic/frame_scene.h"

class QPainter;

namespace halvora {

class StarSprites {
 public:
  // A sprite larger than this many device pixels a side would cost more
  // memory than drawing the circle costs time.
  static constexpr int kMaxSpritePx = 512;

  // Brings the sprites up to `looks` (a new look gets its sprite now) at
  // `ratio`, with `background` for kActiveBorder; all are drawn afresh when
  // the ratio or the background changed.
  void Follow(const std::vector<SpriteLook>& looks, const QColor& background, qreal ratio);
  // Counts the times every sprite was drawn afresh: a surface that keeps
  // copies of the sprites replaces them all when it changes.
  std::uint64_t Generation() const { return generation_; }
  std::size_t Count() const { return sprites_.size(); }
  qreal DevicePixelRatio() const { return ratio_; }

  // Null when the circle is to be drawn in place.
  const QImage& Image(int sprite) const { return sprites_[static_cast<std::size_t>(sprite)].image; }
  // Draws sprite `sprite`'s circle for a star in `star_box` (logical pixels).
  void DrawStarInPlace(QPainter& painter, int sprite, const PixelBox& star_box) const;
  // Draws the stars of `scene` that reach into `area` (logical pixels, inside
  // the star area), back to front. Each sprite is drawn whole: the painter's
  // clip must keep it to `area`. `pieces` is room for the list of them.
  void DrawStars(QPainter& painter, const FrameScene& scene, const PixelBox& area, SpritePieces& pieces) const;

 private:
  struct Sprite {
    QPen pen;
    QBrush brush;
    QImage image;
  };

  Sprite Draw(const SpriteLook& look) const;

  std::vector<Sprite> sprites_;
  QColor background_;
  qreal ratio_ = 0.0;
  std::uint64_t generation_ = 0;
};

}  // namespace halvora
