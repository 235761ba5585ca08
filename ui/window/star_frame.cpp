#include "ui/window/star_frame.h"

#include <cmath>
#include <limits>
#include <utility>

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "ui/logic/window_constants.h"
#include "ui/toolkit/colors.h"

namespace halvora {
namespace {

// The caption's text stands this many pixels clear of the border line.
constexpr int kCaptionPaddingPx = 2;
// Half a pixel: a one-pixel outline centred on this inset stays inside the box.
constexpr qreal kOutlineInset = 0.5;
// The etched border: two one-pixel lines along each edge.
constexpr int kBorderPx = 2;
// A sprite larger than this many device pixels a side would cost more memory
// than drawing the circle costs time; such stars are drawn where they stand.
constexpr int kMaxSpritePx = 512;
// More boxes than this waiting for one paint (the window was not painted for
// a while) are given up for one repaint of the whole frame.
constexpr std::size_t kMaxRepaintBoxes = 2 * kStarCount;
// Two boxes that share rows are repainted as one when that costs at most
// this many pixels more, about two stars' worth: on a 1920 x 1080 frame it
// cuts the rectangles of a tick's repaint by a third for a sixth more pixels
// (and the instructions of painting and flushing them by a quarter).
constexpr long long kMergeSlackPx = 2000;

// The circle a star shows in its box.
QRectF CircleIn(const QRectF& box) {
  return box.adjusted(kOutlineInset, kOutlineInset, -kOutlineInset, -kOutlineInset);
}

}  // namespace

StarFrame::StarFrame(const StarField& field, const TwipsScale& scale, QWidget* parent)
    : QWidget(parent), field_(field), scale_(scale) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  RefreshInks();
  PlaceCaption();
  ReadModel();
}

void StarFrame::SetCaption(const QString& caption) {
  caption_ = caption;
  PlaceCaption();
  ReadModel();  // which stars lie clear of the caption may have changed
  update();
}

void StarFrame::SetScale(const TwipsScale& scale) {
  scale_ = scale;
  ForgetPlaces();
  PlaceCaption();
  ReadModel();
  update();
}

void StarFrame::ModelChanged() {
  if (!seen_) {
    behind_ = true;
    return;
  }
  ReadModel();
}

void StarFrame::SetSeen(bool seen) {
  seen_ = seen;
  if (!seen || !behind_) return;
  behind_ = false;
  ReadModel();
  update();
}

void StarFrame::ReadModel() {
  const auto& order = StarPaintOrder();
  bool only_background_beneath = true;
  for (std::size_t i = 0; i < order.size(); ++i) Follow(shown_[i], StarAt(field_, order[i]), only_background_beneath);
  FlushRepaints();
}

void StarFrame::AddRepaint(const QRect& box) {
  if (box.isEmpty()) return;
  repaints_.push_back({box.left(), box.top(), box.right() + 1, box.bottom() + 1});
}

void StarFrame::FlushRepaints() {
  if (repaints_.empty()) return;
  if (repaints_.size() > kMaxRepaintBoxes) {
    repaints_.clear();
    repaint_region_ = QRegion();
    update();
    return;
  }
  MergeNearby(repaints_, kMergeSlackPx);
  const auto& bands = banded_.Of(repaints_, {0, 0, width(), height()});
  region_rects_.clear();
  for (const PixelBox& b : bands) region_rects_.emplace_back(b.left, b.top, b.right - b.left, b.bottom - b.top);
  repaint_region_.setRects(region_rects_.data(), static_cast<int>(region_rects_.size()));
  update(repaint_region_);
}

void StarFrame::Follow(ShownStar& shown, const Star& star, bool& only_background_beneath) {
  const bool background = star.FillColor == kActiveBorder;
  // Background over nothing but background changes no pixel: stars stay
  // inside the border, and the border and caption lie over them.
  bool seen = star.Visible && !(background && only_background_beneath);
  QRect new_box;
  if (seen) {
    const std::array<float, 4> place{star.Left, star.Top, star.Width, star.Height};
    if (shown.seen && place == shown.place) {
      new_box = shown.box;
    } else {
      const auto box = scale_.BoxToPixels({star.Left, star.Top, star.Width, star.Height});
      seen = box.has_value();
      if (seen) new_box = *box;
      shown.place = place;
    }
  }
  if (seen && !background) only_background_beneath = false;
  if (seen == shown.seen && new_box == shown.box && star.FillColor == shown.color) return;
  // A star that moved a little is one box over both places.
  if (shown.seen && seen && shown.box.intersects(new_box)) {
    AddRepaint(shown.box | new_box);
  } else {
    if (shown.seen) AddRepaint(shown.box);
    if (seen) AddRepaint(new_box);
  }
  shown.seen = seen;
  shown.box = new_box;
  shown.color = star.FillColor;
  shown.sprite = seen ? SpriteFor(star.FillColor, new_box.size()) : -1;
}

void StarFrame::ForgetPlaces() {
  for (ShownStar& shown : shown_) shown.place.fill(std::numeric_limits<float>::quiet_NaN());
}

int StarFrame::SpriteFor(Color color, QSize size) {
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    if (sprites_[i].color == color && sprites_[i].size == size) return static_cast<int>(i);
  }
  Sprite sprite;
  sprite.color = color;
  sprite.size = size;
  DrawSprite(sprite);
  sprites_.push_back(std::move(sprite));
  return static_cast<int>(sprites_.size() - 1);
}

void StarFrame::DrawSprite(Sprite& sprite) const {
  const QColor color = ToQColor(sprite.color, inks_.active_border);
  sprite.pen = QPen(color);
  sprite.brush = QBrush(color);
  const qreal ratio = devicePixelRatioF();
  sprite.device_pixel_ratio = ratio;
  sprite.image = QImage();
  // Only at a whole-number ratio does a sprite land on whole device pixels
  // and so look exactly like the circle drawn in place.
  const QSize device_size = sprite.size * ratio;
  if (ratio != std::floor(ratio) || device_size.isEmpty() || device_size.width() > kMaxSpritePx ||
      device_size.height() > kMaxSpritePx) {
    return;
  }
  QImage image(device_size, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(sprite.pen);
  painter.setBrush(sprite.brush);
  painter.drawEllipse(CircleIn(QRectF(QPointF(0, 0), QSizeF(sprite.size))));
  painter.end();
  sprite.image = std::move(image);
}

void StarFrame::RedrawSprites() {
  for (Sprite& sprite : sprites_) DrawSprite(sprite);
}

QRect StarFrame::Interior() const {
  return {kBorderPx, border_top_ + kBorderPx, width() - 2 * kBorderPx, height() - border_top_ - 2 * kBorderPx};
}

bool StarFrame::InInterior(const QRect& box) const {
  return Interior().contains(box) && !caption_box_.intersects(box);
}

bool StarFrame::RefreshInks() {
  const QPalette& colors = palette();
  const QColor active_border = ActiveBorderColor(colors);
  const QColor dark = colors.color(QPalette::Active, QPalette::Dark);
  const QColor light = colors.color(QPalette::Active, QPalette::Light);
  if (active_border == inks_.active_border && dark == inks_.dark_edge.color() && light == inks_.light_edge.color()) {
    return false;
  }
  inks_.active_border = active_border;
  inks_.background = QBrush(active_border);
  inks_.dark_edge = QPen(dark);
  inks_.light_edge = QPen(light);
  inks_.caption = QPen(ToQColor(kFrameCaptionColor, active_border));
  return true;
}

void StarFrame::PlaceCaption() {
  const QFontMetrics metrics(font());
  // The border runs through the middle of the caption's line, as on a group box.
  border_top_ = metrics.height() / 2;
  if (caption_.isEmpty()) {
    caption_box_ = QRect();
    return;
  }
  caption_box_ = QRect(scale_.XToPixels(kFrameCaptionIndent), 0,
                       metrics.horizontalAdvance(caption_) + 2 * kCaptionPaddingPx, metrics.height());
}

void StarFrame::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    PlaceCaption();
    ReadModel();
  }
  if (event->type() == QEvent::PaletteChange && RefreshInks()) RedrawSprites();
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) update();
  QWidget::changeEvent(event);
}

void StarFrame::resizeEvent(QResizeEvent* event) {
  // Which stars lie clear of the border depends on where the border is.
  ReadModel();
  QWidget::resizeEvent(event);
}

void StarFrame::paintEvent(QPaintEvent* event) {
  // Asked once per paint: the widget asks its screen afresh each time.
  const qreal ratio = devicePixelRatioF();
  // A change of desktop scheme reaches the frame as a palette change; this
  // catches any that did not. A move to a screen of another pixel ratio
  // calls for sprites of the new ratio.
  const bool sprites_of_other_ratio = !sprites_.empty() && sprites_.front().device_pixel_ratio != ratio;
  if (RefreshInks() || sprites_of_other_ratio) RedrawSprites();
  painted_count_ = 0;
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    if (shown_[i].seen) painted_[painted_count_++] = i;
  }
  QPainter painter(this);
  if (!repaints_.empty() && event->region() == repaint_region_) {
    // Painting box by box, each under a clip of one rectangle, keeps the
    // raster engine on its fast paths; across the whole region it would clip
    // every span of every star against every rectangle.
    for (const PixelBox& box : repaints_) {
      const QRect area(box.left, box.top, box.right - box.left, box.bottom - box.top);
      painter.setClipRect(area);
      DrawArea(painter, area, ratio);
    }
  } else {
    DrawArea(painter, event->rect(), ratio);
  }
  repaints_.clear();
  repaint_region_ = QRegion();
}

void StarFrame::DrawArea(QPainter& painter, const QRect& area, qreal ratio) const {
  painter.fillRect(area, inks_.background);
  // Most repaints are small boxes among the stars, clear of the border and
  // the caption (whose text would be laid out again for nothing).
  if (InInterior(area)) {
    DrawStars(painter, area, ratio);
    return;
  }
  // Stars end at the inside of the border, and the caption lies over them,
  // so neither the outline nor the caption is ever cut.
  painter.save();
  painter.setClipRect(Interior(), Qt::IntersectClip);
  DrawStars(painter, area, ratio);
  painter.restore();
  DrawBorderAndCaption(painter);
}

void StarFrame::DrawBorderAndCaption(QPainter& painter) const {
  const QRect outer(0, border_top_, width() - 1, height() - border_top_ - 1);
  painter.setPen(inks_.light_edge);
  painter.drawRect(outer.adjusted(1, 1, 0, 0));
  painter.setPen(inks_.dark_edge);
  painter.drawRect(outer.adjusted(0, 0, -1, -1));
  if (caption_box_.isNull()) return;
  painter.fillRect(caption_box_, inks_.background);
  painter.setPen(inks_.caption);
  painter.drawText(caption_box_, Qt::AlignCenter, caption_);
}

void StarFrame::DrawStars(QPainter& painter, const QRect& area, qreal ratio) const {
  for (std::size_t n = 0; n < painted_count_; ++n) {
    const ShownStar& star = shown_[painted_[n]];
    const QRect& box = star.box;
    if (box.left() > area.right() || area.left() > box.right() || box.top() > area.bottom() ||
        area.top() > box.bottom()) {
      continue;
    }
    const Sprite& sprite = sprites_[static_cast<std::size_t>(star.sprite)];
    if (!sprite.image.isNull() && sprite.device_pixel_ratio == ratio) {
      painter.drawImage(box.topLeft(), sprite.image);
      continue;
    }
    // Only the circles are antialiased: the fills and copies are whole pixels.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(sprite.pen);
    painter.setBrush(sprite.brush);
    painter.drawEllipse(CircleIn(QRectF(box)));
    painter.setRenderHint(QPainter::Antialiasing, false);
  }
}

}  // namespace halvora
