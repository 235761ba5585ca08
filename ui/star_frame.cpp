#include "ui/star_frame.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "ui/toolkit.h"
#include "ui/window_constants.h"

namespace halvora {
namespace {

// The caption's text stands this many pixels clear of the border line.
constexpr int kCaptionPaddingPx = 2;
// Half a pixel: a one-pixel outline centred on this inset stays inside the box.
constexpr qreal kOutlineInset = 0.5;

}  // namespace

StarFrame::StarFrame(const StarField& field, const TwipsScale& scale, QWidget* parent)
    : QWidget(parent), field_(field), scale_(scale), pacer_([this] { ReadModel(); }) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  RefreshInks();
  PlaceCaption();
  ReadModel();
}

void StarFrame::SetCaption(const QString& caption) {
  caption_ = caption;
  PlaceCaption();
  update();
}

void StarFrame::ModelChanged() { pacer_.Request(); }

void StarFrame::ReadModel() {
  const auto& order = StarPaintOrder();
  for (std::size_t i = 0; i < order.size(); ++i) Follow(shown_[i], StarAt(field_, order[i]));
}

void StarFrame::Follow(ShownStar& shown, const Star& star) {
  const auto box = scale_.BoxToPixels({star.Left, star.Top, star.Width, star.Height});
  const bool visible = star.Visible && box.has_value();
  const QRect new_box = visible ? *box : QRect();
  if (visible == shown.visible && new_box == shown.box && star.FillColor == shown.color) return;
  if (shown.visible) update(shown.box);
  if (visible) update(new_box);
  shown.visible = visible;
  shown.box = new_box;
  if (star.FillColor != shown.color) {
    shown.color = star.FillColor;
    const QColor color = ToQColor(star.FillColor, inks_.active_border);
    shown.pen = QPen(color);
    shown.brush = QBrush(color);
  }
}

void StarFrame::RefreshInks() {
  const QPalette& colors = palette();
  const QColor active_border = ActiveBorderColor(colors);
  const QColor dark = colors.color(QPalette::Active, QPalette::Dark);
  const QColor light = colors.color(QPalette::Active, QPalette::Light);
  if (active_border == inks_.active_border && dark == inks_.dark && light == inks_.light) {
    return;
  }
  inks_.active_border = active_border;
  inks_.background = QBrush(active_border);
  inks_.active_border_pen = QPen(active_border);
  inks_.dark = dark;
  inks_.light = light;
  inks_.dark_edge = QPen(dark);
  inks_.light_edge = QPen(light);
  inks_.caption = QPen(ToQColor(kFrameCaptionColor, active_border));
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
  if (event->type() == QEvent::FontChange) PlaceCaption();
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) update();
  QWidget::changeEvent(event);
}

void StarFrame::paintEvent(QPaintEvent* event) {
  RefreshInks();
  QPainter painter(this);
  painter.fillRect(event->rect(), inks_.background);
  DrawBorderAndCaption(painter);
  DrawStars(painter, event->region());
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

void StarFrame::DrawStars(QPainter& painter, const QRegion& region) const {
  painter.setRenderHint(QPainter::Antialiasing);
  for (const ShownStar& star : shown_) {
    if (!star.visible || !region.intersects(star.box)) continue;
    const bool background = star.color == kActiveBorder;
    painter.setPen(background ? inks_.active_border_pen : star.pen);
    painter.setBrush(background ? inks_.background : star.brush);
    painter.drawEllipse(QRectF(star.box).adjusted(kOutlineInset, kOutlineInset, -kOutlineInset, -kOutlineInset));
  }
}

}  // namespace halvora
