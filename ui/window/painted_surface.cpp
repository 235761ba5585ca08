#include "ui/window/painted_surface.h"

#include <QPainter>
#include <QWidget>

#include "ui/logic/scene_walk.h"
#include "ui/toolkit/painter_sink.h"
#include "ui/toolkit/pixel_rects.h"

namespace halvora {

bool PaintedSurface::SceneRead() {
  const FrameScene& scene = content_.scene;
  if (scene.WholeFrameChanged()) {
    repaint_region_ = QRegion();
    widget_.update();
    return false;
  }
  if (scene.ChangedBoxes().empty()) return false;
  region_rects_.clear();
  for (const PixelBox& b : content_.scene.ChangedBands()) region_rects_.push_back(ToQRect(b));
  repaint_region_.setRects(region_rects_.data(), static_cast<int>(region_rects_.size()));
  widget_.update(repaint_region_);
  return false;
}

FrameSurface::Painted PaintedSurface::Paint(const QRegion& region) {
  // The ratio is asked once per paint (the widget asks its screen afresh
  // each time); a move to a screen of another ratio calls for sprites and
  // strips of the new ratio.
  const qreal ratio = widget_.devicePixelRatioF();
  sprites_.Follow(content_.scene.Looks(), content_.inks.background, ratio);
  if (chrome_stale_ || ratio != chrome_ratio_) {
    chrome_.Draw(ChromeLookOf(content_, widget_), ratio);
    chrome_ratio_ = ratio;
    chrome_stale_ = false;
  }
  QPainter painter(&widget_);
  PainterSink sink(painter, content_.inks.background, sprites_, chrome_);
  FrameScene& scene = content_.scene;
  if (!scene.WholeFrameChanged() && !repaint_region_.isEmpty() && region == repaint_region_) {
    DrawSceneChanges(scene, sink, pieces_);
  } else {
    DrawSceneArea(scene, ToPixelBox(region.boundingRect()), sink, pieces_);
  }
  scene.ClearChanges();
  repaint_region_ = QRegion();
  return Painted::kDrawn;
}

void PaintedSurface::PaintWhole(QPainter& painter, const FrameContent& content, const QWidget& widget, qreal ratio) {
  StarSprites sprites;
  sprites.Follow(content.scene.Looks(), content.inks.background, ratio);
  ChromeImages chrome;
  chrome.Draw(ChromeLookOf(content, widget), ratio);
  SpritePieces pieces;
  PainterSink sink(painter, content.inks.background, sprites, chrome);
  const FrameGeometry& g = content.scene.Geometry();
  DrawSceneArea(content.scene, {0, 0, g.width, g.height}, sink, pieces);
}

}  // namespace halvora
