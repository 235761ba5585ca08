#include "ui/toolkit/field_picture.h"

#include <utility>

#include <QPainter>

#include "ui/toolkit/colors.h"

namespace halvora {
namespace {

// The etched border: two one-pixel lines along each edge.
constexpr int kBorderPx = 2;
// Half a pixel: a one-pixel outline centred on this inset stays inside the box.
constexpr qreal kOutlineInset = 0.5;
// A sprite larger than this many device pixels a side would cost more memory
// than drawing the circle costs time; such stars are drawn where they stand.
constexpr int kMaxSpritePx = 512;

QRectF CircleIn(const QRectF& box) {
  return box.adjusted(kOutlineInset, kOutlineInset, -kOutlineInset, -kOutlineInset);
}

}  // namespace

FieldPicture::FieldPicture(const QPalette& colors)
    : background_(ActiveBorderColor(colors)),
      light_edge_(colors.color(QPalette::Active, QPalette::Light)),
      dark_edge_(colors.color(QPalette::Active, QPalette::Dark)) {}

void FieldPicture::SetGeometry(QSize size, const TwipsScale& scale, int ratio) {
  size_ = size;
  scale_ = scale;
  if (ratio != ratio_) sprites_.clear();
  ratio_ = ratio;
  for (ShownStar& shown : shown_) shown = ShownStar{};
}

QRect FieldPicture::Interior() const {
  return QRect(QPoint(0, 0), size_).adjusted(kBorderPx, kBorderPx, -kBorderPx, -kBorderPx);
}

void FieldPicture::Follow(const StarField& field, std::vector<QRect>& changed) {
  const auto& order = StarPaintOrder();
  bool only_background_beneath = true;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Star& star = StarAt(field, order[i]);
    ShownStar& shown = shown_[i];
    const bool background = star.FillColor == kActiveBorder;
    // Background over nothing but background changes no pixel.
    bool seen = star.Visible && !(background && only_background_beneath);
    QRect box;
    if (seen) {
      const auto pixels = scale_.BoxToPixels({star.Left, star.Top, star.Width, star.Height});
      seen = pixels.has_value();
      if (seen) box = *pixels;
    }
    if (seen && !background) only_background_beneath = false;
    if (seen == shown.seen && box == shown.box && star.FillColor == shown.color) continue;
    if (shown.seen && seen && shown.box.intersects(box)) {
      changed.push_back(shown.box | box);
    } else {
      if (shown.seen) changed.push_back(shown.box);
      if (seen) changed.push_back(box);
    }
    shown = {box, star.FillColor, seen, seen ? SpriteFor(star.FillColor, box.size()) : -1};
  }
}

int FieldPicture::SpriteFor(Color color, QSize size) {
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    if (sprites_[i].color == color && sprites_[i].size == size) return static_cast<int>(i);
  }
  const QColor ink = ToQColor(color, background_);
  QImage image;
  const QSize device_size = size * ratio_;
  if (!device_size.isEmpty() && device_size.width() <= kMaxSpritePx && device_size.height() <= kMaxSpritePx) {
    image = QImage(device_size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio_);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ink);
    painter.setBrush(ink);
    painter.drawEllipse(CircleIn(QRectF(QPointF(0, 0), QSizeF(size))));
  }
  sprites_.push_back({color, size, ink, std::move(image)});
  return static_cast<int>(sprites_.size() - 1);
}

void FieldPicture::Paint(QImage& image, const std::vector<QRect>& areas) const {
  QPainter painter(&image);
  for (const QRect& area : areas) {
    const QRect clipped = area & QRect(QPoint(0, 0), size_);
    if (clipped.isEmpty()) continue;
    painter.setClipRect(clipped);
    PaintArea(painter, clipped);
  }
}

void FieldPicture::PaintArea(QPainter& painter, const QRect& area) const {
  painter.fillRect(area, background_);
  const QRect interior = Interior();
  const bool inside = interior.contains(area);
  if (!inside) painter.setClipRect(area & interior);
  for (const ShownStar& star : shown_) {
    if (!star.seen || !star.box.intersects(area)) continue;
    const Sprite& sprite = sprites_[static_cast<std::size_t>(star.sprite)];
    if (!sprite.image.isNull()) {
      painter.drawImage(star.box.topLeft(), sprite.image);
      continue;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(sprite.ink);
    painter.setBrush(sprite.ink);
    painter.drawEllipse(CircleIn(QRectF(star.box)));
    painter.setRenderHint(QPainter::Antialiasing, false);
  }
  if (inside) return;
  painter.setClipRect(area);
  DrawBorder(painter);
}

// The etched border as the frame draws it: a dark line along the top and
// left edges with a light one inside it, a light line along the right and
// bottom edges with a dark one inside it. Filled as one-pixel rectangles
// rather than stroked, so that every device pixel ratio and every clip gives
// the same pixels.
void FieldPicture::DrawBorder(QPainter& painter) const {
  const int w = size_.width();
  const int h = size_.height();
  const auto frame = [&painter, w, h](int inset_left, int inset_right, const QColor& color) {
    painter.fillRect(inset_left, inset_left, w - inset_left - inset_right, 1, color);              // top
    painter.fillRect(inset_left, h - 1 - inset_right, w - inset_left - inset_right, 1, color);     // bottom
    painter.fillRect(inset_left, inset_left, 1, h - inset_left - inset_right, color);              // left
    painter.fillRect(w - 1 - inset_right, inset_left, 1, h - inset_left - inset_right, color);     // right
  };
  frame(1, 0, light_edge_);  // x = 1 and w - 1, y = 1 and h - 1
  frame(0, 1, dark_edge_);   // x = 0 and w - 2, y = 0 and h - 2
}

}  // namespace halvora
