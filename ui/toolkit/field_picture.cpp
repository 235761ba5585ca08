#include "ui/toolkit/field_picture.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include "ui/toolkit/pixel_rects.h"

namespace halvora {

FieldPicture::FieldPicture(const QPalette& colors, const PixelDensity& density)
    : inks_(FrameInks::Of(colors)), density_(density), scene_(density) {}

void FieldPicture::SetGeometry(QSize size, int ratio) {
  size_ = size;
  ratio_ = ratio;
  // Without a caption the outline runs along the top edge like the others.
  const FrameGeometry geometry{size.width(), size.height(), 0, {}};
  scene_.SetGeometry(geometry);
  strip_boxes_ = ChromeStrips(geometry);
  for (std::size_t i = 0; i < strips_.size(); ++i) {
    strips_[i] = DrawChromeStrip(strip_boxes_[i], geometry, inks_, QString(), QFont(), ratio,
                                 static_cast<int>(density_.dpi_x), static_cast<int>(density_.dpi_y));
  }
}

void FieldPicture::Follow(const StarField& field, std::vector<PixelBox>& changed) {
  scene_.Read(field);
  sprites_.Follow(scene_.Looks(), inks_.background, ratio_);
  if (scene_.WholeFrameChanged()) {
    changed.push_back({0, 0, size_.width(), size_.height()});
  } else {
    changed.insert(changed.end(), scene_.ChangedBoxes().begin(), scene_.ChangedBoxes().end());
  }
  scene_.ClearChanges();
}

void FieldPicture::Paint(QImage& image, const std::vector<PixelBox>& areas) {
  // A scale may change between a read and a paint: the sprites follow the picture.
  sprites_.Follow(scene_.Looks(), inks_.background, ratio_);
  QPainter painter(&image);
  for (const PixelBox& area : areas) {
    const QRect clipped = ToQRect(area) & QRect(QPoint(0, 0), size_);
    if (clipped.isEmpty()) continue;
    painter.setClipRect(clipped);
    PaintArea(painter, clipped);
  }
}

void FieldPicture::PaintArea(QPainter& painter, const QRect& area) {
  painter.fillRect(area, inks_.background);
  const PixelBox wanted = ToPixelBox(area);
  for (const PixelBox& part : scene_.StarArea()) {
    const PixelBox cut = Intersection(wanted, part);
    if (cut.IsEmpty()) continue;
    painter.setClipRect(ToQRect(cut));
    sprites_.DrawStars(painter, scene_, cut, pieces_);
  }
  painter.setClipping(false);
  for (std::size_t i = 0; i < strips_.size(); ++i) {
    const PixelBox cut = Intersection(wanted, strip_boxes_[i]);
    if (cut.IsEmpty() || strips_[i].isNull()) continue;
    const PixelBox source = cut.Translated(-strip_boxes_[i].left, -strip_boxes_[i].top);
    painter.drawImage(ToQRect(cut), strips_[i],
                      QRect(source.left * ratio_, source.top * ratio_, source.Width() * ratio_, source.Height() * ratio_));
  }
}

}  // namespace halvora
