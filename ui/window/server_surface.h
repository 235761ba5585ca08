// The star frame drawn by the X server (RenderSurface): the widget is a
// native window of its own that Qt's backing store never touches. The
// sprites and the frame's strips live in the server; each read of the model
// is drawn at once as fills and composites, and Qt's paint events (exposes,
// a change of caption, colours or size) redraw just their region the same
// way. The server draws at whole device pixels per logical one only: on a
// screen of a fractional ratio the surface hands the frame over to Qt.
#pragma once

#include <memory>

#include "ui/logic/sprite_pixels.h"
#include "ui/toolkit/x11/render_surface.h"
#include "ui/window/frame_surface.h"

class QWidget;

namespace halvora {

class ServerSurface final : public FrameSurface {
 public:
  // Nothing when the server cannot draw `widget` (RenderSurface::Open, a
  // fractional ratio); otherwise makes the widget a native window.
  static std::unique_ptr<ServerSurface> Open(QWidget& widget, FrameContent& content);
  // Gives the widget back to Qt's backing store.
  ~ServerSurface() override;

  bool SceneRead() override;
  Painted Paint(const QRegion& region) override;
  void ChromeChanged() override { chrome_stale_ = true; }
  void WindowChanged() override { render_->Detach(); }
  bool DrawnByServer() const override { return true; }

 private:
  ServerSurface(QWidget& widget, FrameContent& content, std::unique_ptr<RenderSurface> render);
  // The server's copies brought up to date (the window, the sprites, the
  // strips); false while there is no window to draw in.
  bool Prepare();

  QWidget& widget_;
  FrameContent& content_;
  std::unique_ptr<RenderSurface> render_;
  SpriteSet sprites_;
  ChromeImages chrome_;
  // The whole-number device pixel ratio the server's copies are drawn at;
  // 0 until the first paint has read the screen's.
  int ratio_ = 0;
  bool chrome_stale_ = true;
  // Room for the pieces of one box, kept.
  SpritePieces pieces_;
};

}  // namespace halvora
