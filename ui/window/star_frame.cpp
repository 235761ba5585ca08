#include "ui/window/star_frame.h"

#include <array>
#include <cstdint>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "ui/logic/window_constants.h"
#include "ui/logic/scene_walk.h"
#include "ui/toolkit/painter_sink.h"
#include "ui/toolkit/pixel_rects.h"

namespace halvora {
namespace {

// The caption's text stands this many pixels clear of the border line.
constexpr int kCaptionPaddingPx = 2;

}  // namespace

StarFrame::StarFrame(const StarField& field, const TwipsScale& scale, QWidget* parent)
    : QWidget(parent), field_(field), scale_(scale), scene_(scale.Density()) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The server draws only at whole device pixels per logical one.
  const qreal ratio = devicePixelRatioF();
  if (ratio == qRound(ratio)) surface_ = RenderSurface::Open();
  if (surface_ != nullptr) {
    // Beneath the native window the backing store keeps the window's own
    // background (the frame's colour), which a sibling standing in front,
    // the Full Screen button, blends its rounded corners with.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Qt would make every sibling native too, a window each to create and
    // to flush to; a sibling that must stand in front asks for its own.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
  }
  setFocusPolicy(Qt::NoFocus);
  RefreshInks();
  PlaceFrame();
  ReadModel();
}

void StarFrame::SetCaption(const QString& caption) {
  caption_ = caption;
  PlaceFrame();
  update();
}

void StarFrame::SetScale(const TwipsScale& scale) {
  scale_ = scale;
  scene_.SetDensity(scale.Density());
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
  scene_.Read(field_);
  if (surface_ == nullptr) {
    AskForRepaint();
    return;
  }
  // Drawn at once: the read comes at most once per display frame.
  if (!scene_.HasChanges() || !isVisible() || !PrepareSurface()) return;
  DrawSceneChanges(scene_, *surface_, pieces_);
  surface_->Flush();
  scene_.ClearChanges();
  emit Drawn();
}

QPaintEngine* StarFrame::paintEngine() const { return surface_ != nullptr ? nullptr : QWidget::paintEngine(); }

bool StarFrame::event(QEvent* event) {
  // Qt made a new native window; the old one took its picture with it.
  if (event->type() == QEvent::WinIdChange && surface_ != nullptr) surface_->Detach();
  return QWidget::event(event);
}

bool StarFrame::PrepareSurface() {
  const auto window = static_cast<std::uint32_t>(internalWinId());
  // Nothing is drawn before the first paint has read the screen's ratio.
  if (window == 0 || surface_ratio_ == 0) return false;
  if (surface_->Window() != window) {
    if (!surface_->Attach(window)) return false;
    chrome_stale_ = true;
  }
  // Colours and ratio change only with a paint event; between them only a
  // new look needs its sprite.
  if (chrome_stale_ || sprites_.Pixels().Count() != scene_.Looks().size()) {
    sprites_.Follow(scene_.Looks(), inks_.background, surface_ratio_);
    surface_->SetInk(inks_.background, surface_ratio_);
    surface_->FollowSprites(sprites_.Pixels());
  }
  if (chrome_stale_) {
    FollowChrome(surface_ratio_);
    surface_->SetChrome(chrome_.Words());
  }
  return true;
}

void StarFrame::FollowChrome(qreal ratio) {
  if (!chrome_stale_ && ratio == chrome_ratio_) return;
  chrome_.Draw({scene_.Geometry(), inks_, caption_, font(), logicalDpiX(), logicalDpiY()}, ratio);
  chrome_ratio_ = ratio;
  chrome_stale_ = false;
}

void StarFrame::PaintNatively(const QRegion& region) {
  // Colours and the screen's ratio are read here, not on every display frame.
  if (RefreshInks()) chrome_stale_ = true;
  const qreal exact_ratio = devicePixelRatioF();
  // Moved to a screen of a fractional ratio: the server's copies, drawn at
  // whole device pixels, would no longer fit the window.
  if (exact_ratio != qRound(exact_ratio)) {
    LeaveTheServer();
    return;
  }
  const int ratio = qRound(exact_ratio);
  if (ratio != surface_ratio_) {
    surface_ratio_ = ratio;
    chrome_stale_ = true;
  }
  if (!PrepareSurface()) return;
  if (scene_.HasChanges()) DrawSceneChanges(scene_, *surface_, pieces_);
  surface_->ClipTo(region);
  DrawSceneArea(scene_, ToPixelBox(region.boundingRect()), *surface_, pieces_);
  surface_->Unclip();
  surface_->Flush();
  scene_.ClearChanges();
  emit Drawn();
}

void StarFrame::LeaveTheServer() {
  surface_.reset();
  surface_ratio_ = 0;
  // The native window stays; Qt's backing store now holds the frame and
  // flushes it there.
  setAttribute(Qt::WA_PaintOnScreen, false);
  setAttribute(Qt::WA_NoSystemBackground, false);
  setAttribute(Qt::WA_OpaquePaintEvent);
  repaint_region_ = QRegion();
  update();
}

void StarFrame::AskForRepaint() {
  if (scene_.WholeFrameChanged()) {
    repaint_region_ = QRegion();
    update();
    return;
  }
  if (scene_.ChangedBoxes().empty()) return;
  region_rects_.clear();
  for (const PixelBox& b : scene_.ChangedBands()) region_rects_.push_back(ToQRect(b));
  repaint_region_.setRects(region_rects_.data(), static_cast<int>(region_rects_.size()));
  update(repaint_region_);
}

bool StarFrame::RefreshInks() {
  FrameInks inks = FrameInks::Of(palette());
  if (inks == inks_) return false;
  inks_ = std::move(inks);
  return true;
}

void StarFrame::PlaceFrame() {
  const QFontMetrics metrics(font());
  FrameGeometry geometry;
  geometry.width = width();
  geometry.height = height();
  // The border runs through the middle of the caption's line, as on a group box.
  geometry.border_top = metrics.height() / 2;
  if (!caption_.isEmpty()) {
    const int left = scale_.XToPixels(kFrameCaptionIndent);
    geometry.caption = {left, 0, left + metrics.horizontalAdvance(caption_) + 2 * kCaptionPaddingPx, metrics.height()};
  }
  scene_.SetGeometry(geometry);
  chrome_stale_ = true;
}

void StarFrame::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) PlaceFrame();
  if (event->type() == QEvent::PaletteChange && RefreshInks()) chrome_stale_ = true;
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) update();
  QWidget::changeEvent(event);
}

void StarFrame::resizeEvent(QResizeEvent* event) {
  // Where the stars may go depends on where the border is.
  PlaceFrame();
  QWidget::resizeEvent(event);
}

void StarFrame::paintEvent(QPaintEvent* event) {
  if (surface_ != nullptr) {
    PaintNatively(event->region());
    return;
  }
  // A change of desktop scheme reaches the frame as a palette change; this
  // catches any that did not. The ratio is asked once per paint (the widget
  // asks its screen afresh each time); a move to a screen of another ratio
  // calls for sprites and strips of the new ratio.
  if (RefreshInks()) chrome_stale_ = true;
  const qreal ratio = devicePixelRatioF();
  sprites_.Follow(scene_.Looks(), inks_.background, ratio);
  FollowChrome(ratio);
  QPainter painter(this);
  PainterSink sink(painter, inks_.background, sprites_, chrome_);
  if (!scene_.WholeFrameChanged() && !repaint_region_.isEmpty() && event->region() == repaint_region_) {
    DrawSceneChanges(scene_, sink, pieces_);
  } else {
    DrawSceneArea(scene_, ToPixelBox(event->rect()), sink, pieces_);
  }
  scene_.ClearChanges();
  repaint_region_ = QRegion();
}

QImage StarFrame::PaintedByQt() const {
  const qreal ratio = devicePixelRatioF();
  constexpr double kInchesPerMetre = 1 / 0.0254;
  QImage image(size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.setDotsPerMeterX(qRound(logicalDpiX() * kInchesPerMetre));
  image.setDotsPerMeterY(qRound(logicalDpiY() * kInchesPerMetre));
  StarSprites sprites;
  sprites.Follow(scene_.Looks(), inks_.background, ratio);
  ChromeImages chrome;
  chrome.Draw({scene_.Geometry(), inks_, caption_, font(), logicalDpiX(), logicalDpiY()}, ratio);
  SpritePieces pieces;
  QPainter painter(&image);
  PainterSink sink(painter, inks_.background, sprites, chrome);
  DrawSceneArea(scene_, ToPixelBox(rect()), sink, pieces);
  return image;
}

}  // namespace halvora
