// The star frame drawn by the X server: RENDER pictures in a native X window,
// and the sink of the walk (RenderSink) that draws with them.
//
// The client keeps no pixels. The sprites (sprite_pixels.h) and the frame's
// own strips (ChromeImages, drawn with QPainter by the caller) are uploaded
// once as server-side pictures; from then on a display frame is a handful of
// requests: for each box the walk names, a fill in the background colour or
// a copy of a strip, and the box's sprite pieces composited Over, then one
// flush. No request of a frame waits for a reply. An expose is drawn under
// a clip of the exposed region (ClipTo), so that exactly it is redrawn.
//
// Boxes arrive in the frame's logical pixels and are multiplied by the
// whole-number device pixel ratio the sprites and strips were drawn at.
//
// Open() decides, once, whether the display can take this way of drawing at
// all: the platform is X11, the server has RENDER with a premultiplied
// 32-bit ARGB format, and its images are 32 bits a pixel in this client's
// byte order (the sprites are uploaded as they lie in memory). Setting the
// environment variable HALVORA_X11_RENDER=0 keeps the toolkit's own painting.
// An X error of a request that draws the frame is said in one line
// (DrawingErrors). Runs on the GUI thread, on Qt's own X connection.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <QRegion>

#include "ui/logic/frame_scene.h"
#include "ui/logic/memory_sink.h"
#include "ui/logic/pixel_box.h"
#include "ui/logic/scene_walk.h"
#include "ui/logic/sprite_pixels.h"
#include "ui/toolkit/x11/render_sink.h"

struct xcb_connection_t;

namespace halvora {

class DrawingErrors;

class RenderSurface {
 public:
  // Nothing when this display cannot be drawn on this way (above). Asks the
  // server two questions together: one round trip.
  static std::unique_ptr<RenderSurface> Open();
  ~RenderSurface();
  RenderSurface(const RenderSurface&) = delete;
  RenderSurface& operator=(const RenderSurface&) = delete;

  // Draws into `window` from now on; the window's visual is asked for (one
  // round trip). False, and nothing drawn, when RENDER has no format for it.
  bool Attach(std::uint32_t window);
  std::uint32_t Window() const { return window_; }
  // The window was destroyed (Qt made a new one, or its owner went): its
  // picture went with it.
  void Detach();

  // The background colour and the device pixel ratio of what follows.
  void SetInk(Rgb background, int ratio);
  // Uploads what changed in `sprites` since the last call: new looks, or all
  // of them after a change of colours or ratio.
  void FollowSprites(const SpriteSet& sprites);
  // Replaces the frame's strips, drawn at the device pixel ratio.
  void SetChrome(const ChromeWords& chrome);

  // Until Unclip(), draws only inside `region` (logical pixels).
  void ClipTo(const QRegion& region);
  void Unclip();

  // Draws what the walk names with the pictures uploaded so far.
  SceneSink& Sink() { return sink_; }

  // Sends what was drawn; never waits.
  void Flush();

 private:
  struct Formats;

  RenderSurface(xcb_connection_t* connection, std::unique_ptr<Formats> formats);
  // A premultiplied ARGB32 picture holding `image`.
  std::uint32_t Upload(const WordRows<const std::uint32_t>& image);
  void FreePictures(std::vector<std::uint32_t>& pictures);

  xcb_connection_t* connection_;
  std::unique_ptr<Formats> formats_;
  std::unique_ptr<DrawingErrors> errors_;
  std::uint32_t window_ = 0;
  RenderPictures pictures_;
  std::uint64_t sprite_generation_ = 0;
  // The graphics context of uploads, for pixmaps of 32 bits depth.
  std::uint32_t upload_gc_ = 0;
  RenderSink sink_;
};

}  // namespace halvora
