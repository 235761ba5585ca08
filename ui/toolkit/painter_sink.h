// Drawing a scene with Qt's painter: the sink of the walk (scene_walk.h) for
// a widget's backing store or any other paint device of Qt's.
//
// Every call draws under a clip of the one box it names, intersected with
// the painter's own (a paint event's region): a clip of one rectangle keeps
// the raster engine on its fast paths, where a region would have every span
// of every star clipped against every rectangle. Sprites and chrome strips
// are the ones every surface copies (StarSprites, ChromeImages); at a
// fractional device pixel ratio, where there are none, the circle and the
// chrome are drawn in place. The painter is left with a clip set.
#pragma once

#include <QColor>

#include "ui/logic/scene_walk.h"
#include "ui/toolkit/frame_chrome.h"
#include "ui/toolkit/star_sprites.h"

class QPainter;

namespace halvora {

class PainterSink final : public SceneSink {
 public:
  PainterSink(QPainter& painter, const QColor& background, const StarSprites& sprites, const ChromeImages& chrome)
      : painter_(painter), background_(background), sprites_(sprites), chrome_(chrome) {}

  void FillBackground(const PixelBox& box) override;
  void PutChrome(std::size_t strip, const PixelBox& part) override;
  void PutSprite(const SpritePiece& piece) override;

 private:
  QPainter& painter_;
  QColor background_;
  const StarSprites& sprites_;
  const ChromeImages& chrome_;
};

}  // namespace halvora
