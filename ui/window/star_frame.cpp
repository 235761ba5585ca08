#include "ui/window/star_frame.h"

#include <utility>

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "ui/logic/window_constants.h"
#include "ui/window/painted_surface.h"
#include "ui/window/server_surface.h"

namespace halvora {
namespace {

// The caption's text stands this many pixels clear of the border line.
constexpr int kCaptionPaddingPx = 2;

}  // namespace

StarFrame::StarFrame(const StarField& field, const TwipsScale& scale, QWidget* parent)
    : QWidget(parent), field_(field), scale_(scale), content_(scale.Density()) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_ = ServerSurface::Open(*this, content_);
  if (surface_ == nullptr) surface_ = std::make_unique<PaintedSurface>(*this, content_);
  setFocusPolicy(Qt::NoFocus);
  RefreshInks();
  PlaceFrame();
  ReadModel();
}

void StarFrame::SetCaption(const QString& caption) {
  content_.caption = caption;
  PlaceFrame();
  update();
}

void StarFrame::SetScale(const TwipsScale& scale) {
  scale_ = scale;
  content_.scene.SetDensity(scale.Density());
  PlaceFrame();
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
  content_.scene.Read(field_);
  if (surface_->SceneRead()) emit Drawn();
}

QPaintEngine* StarFrame::paintEngine() const { return DrawnByServer() ? nullptr : QWidget::paintEngine(); }

bool StarFrame::event(QEvent* event) {
  // Qt made a new native window; the old one took its picture with it.
  if (event->type() == QEvent::WinIdChange) surface_->WindowChanged();
  return QWidget::event(event);
}

void StarFrame::paintEvent(QPaintEvent* event) {
  // A change of desktop scheme reaches the frame as a palette change; this
  // catches any that did not.
  if (RefreshInks()) surface_->ChromeChanged();
  switch (surface_->Paint(event->region())) {
    case FrameSurface::Painted::kDrawn:
      emit Drawn();
      break;
    case FrameSurface::Painted::kHandOver:
      // From now on Qt paints the frame, as on a display without RENDER.
      surface_ = std::make_unique<PaintedSurface>(*this, content_);
      update();
      break;
    case FrameSurface::Painted::kNothing:
      break;
  }
}

bool StarFrame::RefreshInks() {
  FrameInks inks = FrameInks::Of(palette());
  if (inks == content_.inks) return false;
  content_.inks = std::move(inks);
  return true;
}

void StarFrame::PlaceFrame() {
  const QFontMetrics metrics(font());
  FrameGeometry geometry;
  geometry.width = width();
  geometry.height = height();
  // The border runs through the middle of the caption's line, as on a group box.
  geometry.border_top = metrics.height() / 2;
  if (!content_.caption.isEmpty()) {
    const int left = scale_.XToPixels(kFrameCaptionIndent);
    geometry.caption = {left, 0, left + metrics.horizontalAdvance(content_.caption) + 2 * kCaptionPaddingPx,
                        metrics.height()};
  }
  content_.scene.SetGeometry(geometry);
  surface_->ChromeChanged();
}

void StarFrame::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) PlaceFrame();
  if (event->type() == QEvent::PaletteChange && RefreshInks()) surface_->ChromeChanged();
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) update();
  QWidget::changeEvent(event);
}

void StarFrame::resizeEvent(QResizeEvent* event) {
  // Where the stars may go depends on where the border is.
  PlaceFrame();
  QWidget::resizeEvent(event);
}

QImage StarFrame::PaintedByQt() const {
  const qreal ratio = devicePixelRatioF();
  constexpr double kInchesPerMetre = 1 / 0.0254;
  QImage image(size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.setDotsPerMeterX(qRound(logicalDpiX() * kInchesPerMetre));
  image.setDotsPerMeterY(qRound(logicalDpiY() * kInchesPerMetre));
  QPainter painter(&image);
  PaintedSurface::PaintWhole(painter, content_, *this, ratio);
  return image;
}

}  // namespace halvora
