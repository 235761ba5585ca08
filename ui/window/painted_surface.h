// The star frame drawn by Qt's painter into the widget's backing store: a
// read of the model hands its changed boxes to Qt as one region (update()),
// and the paint event that follows walks them box by box (PainterSink); any
// other paint event (an expose, a change of caption, colours or size) walks
// the area it names. Works at any device pixel ratio.
#pragma once

#include <vector>

#include <QRect>
#include <QRegion>

#include "ui/toolkit/star_sprites.h"
#include "ui/window/frame_surface.h"

class QPainter;
class QWidget;

namespace halvora {

class PaintedSurface final : public FrameSurface {
 public:
  PaintedSurface(QWidget& widget, FrameContent& content) : widget_(widget), content_(content) {}

  bool SceneRead() override;
  Painted Paint(const QRegion& region) override;
  void ChromeChanged() override { chrome_stale_ = true; }
  bool DrawnByServer() const override { return false; }

  // The whole frame of `content` on `widget` as this surface draws it, into
  // `painter` at `ratio` (an image's, for instance).
  static void PaintWhole(QPainter& painter, const FrameContent& content, const QWidget& widget, qreal ratio);

 private:
  QWidget& widget_;
  FrameContent& content_;
  StarSprites sprites_;
  ChromeImages chrome_;
  qreal chrome_ratio_ = 0.0;
  bool chrome_stale_ = true;
  // The changed boxes as handed to Qt.
  QRegion repaint_region_;
  std::vector<QRect> region_rects_;
  // Room for the pieces of one box, kept.
  SpritePieces pieces_;
};

}  // namespace halvora
