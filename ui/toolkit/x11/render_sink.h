// The sink of the walk (scene_walk.h) for a window the X server draws: each
// call is one RENDER request into the window's picture, from pictures that
// RenderSurface uploaded beforehand. Sends requests and nothing else: no
// reply is waited for, nothing is flushed, nothing allocated.
//
// Boxes arrive in the frame's logical pixels and are multiplied by the
// whole-number device pixel ratio the pictures were drawn at. A call whose
// picture is missing (no window yet, a look without a sprite) draws nothing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <xcb/xcb.h>

#include "ui/logic/pixel_box.h"
#include "ui/logic/scene_walk.h"
#include "ui/logic/sprite_pixels.h"

namespace halvora {

// What the server holds for the frame, by RENDER picture id (0: none).
struct RenderPictures {
  std::uint32_t window = 0;
  // One per look of the scene.
  std::vector<std::uint32_t> sprites;
  // One per chrome strip, and where each strip goes.
  std::vector<std::uint32_t> chrome;
  std::array<PixelBox, 4> chrome_boxes{};
};

// `box` in device pixels at `ratio`.
xcb_rectangle_t DeviceRectangle(const PixelBox& box, int ratio);

class RenderSink final : public SceneSink {
 public:
  RenderSink(xcb_connection_t* connection, const RenderPictures& pictures)
      : connection_(connection), pictures_(pictures) {}

  // The background colour and the device pixel ratio of what follows.
  void SetInk(Rgb background, int ratio) {
    background_ = background;
    ratio_ = ratio;
  }
  int Ratio() const { return ratio_; }

  void FillBackground(const PixelBox& box) override;
  void PutChrome(std::size_t strip, const PixelBox& part) override;
  void PutSprite(const SpritePiece& piece) override;

 private:
  xcb_connection_t* connection_;
  const RenderPictures& pictures_;
  Rgb background_ = 0;
  int ratio_ = 1;
};

}  // namespace halvora
