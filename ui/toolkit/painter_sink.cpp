#include "ui/toolkit/painter_sink.h"

#include <QPainter>

#include "ui/toolkit/pixel_rects.h"

namespace halvora {

void PainterSink::FillBackground(const PixelBox& box) {
  // The box's stars follow under the same clip.
  painter_.setClipRect(ToQRect(box));
  painter_.fillRect(ToQRect(box), background_);
}

void PainterSink::PutChrome(std::size_t strip, const PixelBox& part) {
  painter_.setClipRect(ToQRect(part));
  chrome_.DrawPart(painter_, strip, part);
}

void PainterSink::PutSprite(const SpritePiece& piece) {
  const QImage& image = sprites_.Image(piece.sprite);
  if (image.isNull()) {
    painter_.setClipRect(ToQRect(piece.target));
    sprites_.DrawStarInPlace(painter_, piece.sprite, piece.star_box);
    return;
  }
  const auto ratio = static_cast<int>(image.devicePixelRatio());
  const QRect source(piece.source_x * ratio, piece.source_y * ratio, piece.target.Width() * ratio,
                     piece.target.Height() * ratio);
  painter_.drawImage(QPoint(piece.target.left, piece.target.top), image, source);
}

}  // namespace halvora
