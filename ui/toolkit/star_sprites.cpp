#include "ui/toolkit/star_sprites.h"

#include <cmath>

#include <QPainter>
#include <QRectF>

#include "ui/toolkit/colors.h"

namespace halvora {
namespace {

// Half a pixel: a one-pixel outline centred on this inset stays inside the box.
constexpr qreal kOutlineInset = 0.5;

// The circle a star shows in its box.
QRectF CircleIn(const PixelBox& box) {
  return QRectF(box.left, box.top, box.Width(), box.Height())
      .adjusted(kOutlineInset, kOutlineInset, -kOutlineInset, -kOutlineInset);
}

// The sprite's words as a QImage that reads them where they lie.
QImage Wrapped(const SpritePixels& sprite, qreal ratio) {
  if (sprite.words.empty()) return {};
  QImage image(reinterpret_cast<const uchar*>(sprite.words.data()), sprite.width, sprite.height,
               static_cast<qsizetype>(sprite.width * sizeof(std::uint32_t)), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  return image;
}

}  // namespace

void StarSprites::Follow(const std::vector<SpriteLook>& looks, const QColor& background, qreal ratio) {
  if (background != background_ || ratio != ratio_) {
    background_ = background;
    ratio_ = ratio;
    images_.clear();
    colors_.clear();
  }
  const bool whole = ratio == std::floor(ratio) && ratio >= 1;
  if (whole) pixels_.Follow(looks, ToRgb(background), static_cast<int>(ratio));
  for (std::size_t i = colors_.size(); i < looks.size(); ++i) {
    colors_.push_back(ToQColor(looks[i].color, background));
    // The words stay where they are while the set only grows: a vector of
    // sprites moves each sprite's words along with it.
    images_.push_back(whole ? Wrapped(pixels_.At(static_cast<int>(i)), ratio) : QImage());
  }
}

void StarSprites::DrawStarInPlace(QPainter& painter, int sprite, const PixelBox& star_box) const {
  const QColor& color = colors_[static_cast<std::size_t>(sprite)];
  // Only the circles are antialiased: the fills and copies are whole pixels.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(color);
  painter.setBrush(color);
  painter.drawEllipse(CircleIn(star_box));
  painter.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace halvora
