#include "ui/toolkit/star_sprites.h"

#include <cmath>

#include <QPainter>
#include <QRectF>

#include "ui/toolkit/colors.h"
#include "ui/toolkit/pixel_rects.h"

namespace halvora {
namespace {

// Half a pixel: a one-pixel outline centred on this inset stays inside the box.
constexpr qreal kOutlineInset = 0.5;

// The circle a star shows in its box.
QRectF CircleIn(const QRectF& box) {
  return box.adjusted(kOutlineInset, kOutlineInset, -kOutlineInset, -kOutlineInset);
}

QRectF ToRectF(const PixelBox& box) { return QRectF(box.left, box.top, box.Width(), box.Height()); }

}  // namespace

void StarSprites::Follow(const std::vector<SpriteLook>& looks, const QColor& background, qreal ratio) {
  if (background != background_ || ratio != ratio_) {
    background_ = background;
    ratio_ = ratio;
    sprites_.clear();
    ++generation_;
  }
  for (std::size_t i = sprites_.size(); i < looks.size(); ++i) sprites_.push_back(Draw(looks[i]));
}

StarSprites::Sprite StarSprites::Draw(const SpriteLook& look) const {
  const QColor color = ToQColor(look.color, background_);
  Sprite sprite{QPen(color), QBrush(color), QImage()};
  const PixelBox box{0, 0, look.width, look.height};
  const PixelBox area = PaintedArea(box);
  const QSize device_size = QSize(area.Width(), area.Height()) * ratio_;
  if (ratio_ != std::floor(ratio_) || device_size.isEmpty() || device_size.width() > kMaxSpritePx ||
      device_size.height() > kMaxSpritePx) {
    return sprite;
  }
  QImage image(device_size, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio_);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(sprite.pen);
  painter.setBrush(sprite.brush);
  painter.drawEllipse(CircleIn(ToRectF(box.Translated(-area.left, -area.top))));
  painter.end();
  sprite.image = std::move(image);
  return sprite;
}

void StarSprites::DrawStarInPlace(QPainter& painter, int sprite, const PixelBox& star_box) const {
  const Sprite& s = sprites_[static_cast<std::size_t>(sprite)];
  // Only the circles are antialiased: the fills and copies are whole pixels.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(s.pen);
  painter.setBrush(s.brush);
  painter.drawEllipse(CircleIn(ToRectF(star_box)));
  painter.setRenderHint(QPainter::Antialiasing, false);
}

void StarSprites::DrawStars(QPainter& painter, const FrameScene& scene, const PixelBox& area,
                            SpritePieces& pieces) const {
  const std::size_t count = scene.PiecesIn(area, pieces);
  for (std::size_t n = 0; n < count; ++n) {
    const SpritePiece& piece = pieces[n];
    const QImage& image = Image(piece.sprite);
    if (image.isNull()) {
      DrawStarInPlace(painter, piece.sprite, piece.star_box);
      continue;
    }
    // The whole sprite under the clip: the pixels it leaves are those of the part.
    const PixelBox painted = PaintedArea(piece.star_box);
    painter.drawImage(QPoint(painted.left, painted.top), image);
  }
}

}  // namespace halvora
