#include "ui/window/server_surface.h"

#include <cstdint>

#include <QCoreApplication>
#include <QWidget>

#include "ui/logic/scene_walk.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/pixel_rects.h"

namespace halvora {

std::unique_ptr<ServerSurface> ServerSurface::Open(QWidget& widget, FrameContent& content) {
  const qreal ratio = widget.devicePixelRatioF();
  if (ratio != qRound(ratio)) return nullptr;
  std::unique_ptr<RenderSurface> render = RenderSurface::Open();
  if (render == nullptr) return nullptr;
  return std::unique_ptr<ServerSurface>(new ServerSurface(widget, content, std::move(render)));
}

ServerSurface::ServerSurface(QWidget& widget, FrameContent& content, std::unique_ptr<RenderSurface> render)
    : widget_(widget), content_(content), render_(std::move(render)) {
  // Beneath the native window the backing store keeps the window's own
  // background (the frame's colour), which a sibling standing in front,
  // the Full Screen button, blends its rounded corners with.
  widget.setAttribute(Qt::WA_OpaquePaintEvent, false);
  // Qt would make every sibling native too, a window each to create and
  // to flush to; a sibling that must stand in front asks for its own.
  QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  widget.setAttribute(Qt::WA_NativeWindow);
  widget.setAttribute(Qt::WA_PaintOnScreen);
  widget.setAttribute(Qt::WA_NoSystemBackground);
}

ServerSurface::~ServerSurface() {
  // The native window stays; Qt's backing store now holds the frame and
  // flushes it there.
  widget_.setAttribute(Qt::WA_PaintOnScreen, false);
  widget_.setAttribute(Qt::WA_NoSystemBackground, false);
  widget_.setAttribute(Qt::WA_OpaquePaintEvent);
}

bool ServerSurface::SceneRead() {
  FrameScene& scene = content_.scene;
  // Drawn at once: the read comes at most once per display frame.
  if (!scene.HasChanges() || !widget_.isVisible() || !Prepare()) return false;
  DrawSceneChanges(scene, render_->Sink(), pieces_);
  render_->Flush();
  scene.ClearChanges();
  return true;
}

FrameSurface::Painted ServerSurface::Paint(const QRegion& region) {
  // The screen's ratio is read here, not on every display frame.
  const qreal exact_ratio = widget_.devicePixelRatioF();
  // Moved to a screen of a fractional ratio: the server's copies, drawn at
  // whole device pixels, would no longer fit the window.
  if (exact_ratio != qRound(exact_ratio)) return Painted::kHandOver;
  if (qRound(exact_ratio) != ratio_) {
    ratio_ = qRound(exact_ratio);
    chrome_stale_ = true;
  }
  if (!Prepare()) return Painted::kNothing;
  FrameScene& scene = content_.scene;
  if (scene.HasChanges()) DrawSceneChanges(scene, render_->Sink(), pieces_);
  render_->ClipTo(region);
  DrawSceneArea(scene, ToPixelBox(region.boundingRect()), render_->Sink(), pieces_);
  render_->Unclip();
  render_->Flush();
  scene.ClearChanges();
  return Painted::kDrawn;
}

bool ServerSurface::Prepare() {
  const auto window = static_cast<std::uint32_t>(widget_.internalWinId());
  // Nothing is drawn before the first paint has read the screen's ratio.
  if (window == 0 || ratio_ == 0) return false;
  if (render_->Window() != window) {
    if (!render_->Attach(window)) return false;
    chrome_stale_ = true;
  }
  // Colours and ratio change only with a paint event; between them only a
  // new look needs its sprite.
  if (chrome_stale_ || sprites_.Count() != content_.scene.Looks().size()) {
    const Rgb background = ToRgb(content_.inks.background);
    sprites_.Follow(content_.scene.Looks(), background, ratio_);
    render_->SetInk(background, ratio_);
    render_->FollowSprites(sprites_);
  }
  if (chrome_stale_) {
    chrome_.Draw(ChromeLookOf(content_, widget_), ratio_);
    render_->SetChrome(chrome_.Words());
    chrome_stale_ = false;
  }
  return true;
}

}  // namespace halvora
