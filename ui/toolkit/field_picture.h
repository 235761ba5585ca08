// The star field as a picture of its own, for surfaces that Qt's widgets do
// not draw: the field alone, as in the full-screen layout without caption,
// in the frame's colours, painted box by box into an image.
//
// The picture is the frame's background, every seen star back to front in
// StarPaintOrder() as an antialiased circle filling its box, clipped to the
// inside of the etched two-pixel border, and the border over them. Follow()
// reads the model and names the boxes (logical pixels) whose pixels changed
// since the last read; Paint() repaints given areas of an image at any
// whole device pixel ratio. Each colour and size of star is drawn once, as a
// sprite at the picture's ratio, and painting copies sprites.
#pragma once

#include <array>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QSize>

#include "sim/star_field.h"
#include "ui/logic/star_paint_order.h"
#include "ui/toolkit/twips_scale.h"

namespace halvora {

class FieldPicture {
 public:
  // `colors` gives the background (its Window colour) and the border's edges.
  explicit FieldPicture(const QPalette& colors);

  // A new size (logical pixels at `scale`) or device pixel ratio: every star
  // is placed afresh by the next Follow(), which then names every box.
  void SetGeometry(QSize size, const TwipsScale& scale, int ratio);
  // Reads the model; appends the boxes whose pixels changed to `changed`.
  void Follow(const StarField& field, std::vector<QRect>& changed);
  // Repaints `areas` (logical pixels) of `image`, whose device pixel ratio is
  // the one last set.
  void Paint(QImage& image, const std::vector<QRect>& areas) const;

 private:
  struct Sprite {
    Color color = kActiveBorder;
    QSize size;
    QColor ink;
    QImage image;  // null: too large for a sprite, drawn in place
  };
  struct ShownStar {
    QRect box;
    Color color = kActiveBorder;
    bool seen = false;
    int sprite = -1;
  };

  int SpriteFor(Color color, QSize size);
  QRect Interior() const;
  void PaintArea(QPainter& painter, const QRect& area) const;
  void DrawBorder(QPainter& painter) const;

  QColor background_;
  QColor light_edge_;
  QColor dark_edge_;
  QSize size_;
  TwipsScale scale_{96.0};
  int ratio_ = 1;
  std::array<ShownStar, kStarCount> shown_{};
  std::vector<Sprite> sprites_;
};

}  // namespace halvora
