// Where the star frame's picture goes: the one small interface between the
// frame (the widget, which reads the model and knows its caption, colours
// and size) and the two ways its picture reaches the screen, Qt's backing
// store (PaintedSurface) and the X server's RENDER pictures in a native
// window (ServerSurface). Both walk the same scene (scene_walk.h) with the
// same sprites and chrome strips, so both show the same picture.
#pragma once

#include <QRegion>
#include <QString>

#include "ui/logic/frame_scene.h"
#include "ui/toolkit/frame_chrome.h"

class QWidget;

namespace halvora {

// What the frame shows, owned by the frame and drawn by its surface.
struct FrameContent {
  explicit FrameContent(const PixelDensity& density) : scene(density) {}

  FrameScene scene;
  FrameInks inks;
  QString caption;
};

// The chrome's look of `content` as drawn on `widget` (its font and DPI).
ChromeLook ChromeLookOf(const FrameContent& content, const QWidget& widget);

class FrameSurface {
 public:
  enum class Painted {
    kNothing,
    // The picture was drawn and is on its way to the screen.
    kDrawn,
    // This surface can no longer draw the frame (a screen of a ratio it
    // cannot take); Qt's painter is to take over.
    kHandOver,
  };

  virtual ~FrameSurface() = default;

  // The scene was read and may hold changes: drawn at once (true when so)
  // or asked of Qt's next paint.
  virtual bool SceneRead() = 0;
  // Qt's paint event, for `region` of the frame.
  virtual Painted Paint(const QRegion& region) = 0;
  // The chrome's look (geometry, colours, caption, font) changed.
  virtual void ChromeChanged() = 0;
  // Qt made the widget a new native window.
  virtual void WindowChanged() {}
  virtual bool DrawnByServer() const = 0;
};

}  // namespace halvora
