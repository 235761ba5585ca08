// The page's sink of the scene walk (scene_walk.h): the frame's picture in
// the module's memory, at a whole device pixel ratio, as the bytes of a
// canvas's ImageData (red, green, blue, alpha, row after row). The page's
// script puts the boxes the walk drew on the canvas and nothing else.
//
// The frame's chrome (the etched outline and the caption, which need the
// browser's fonts) is drawn by the script into ChromePixels(), the same size
// and form as the picture, whenever the frame's geometry or ratio changes;
// PutChrome copies from there. Each look's sprite (sprite_pixels.h) is
// converted once per look and ratio; PutSprite composites it Over the
// picture in premultiplied bytes, so the picture stays opaque. Plain C++.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/logic/frame_scene.h"
#include "ui/logic/scene_walk.h"
#include "ui/logic/sprite_pixels.h"

namespace halvora {

class FramePixels final : public SceneSink {
 public:
  // A picture of `width` x `height` logical pixels at `ratio`, all
  // background, with its chrome background too until the script draws it;
  // the sprites are made afresh.
  void Resize(int width, int height, int ratio, Rgb background);

  // Makes the sprites of looks that have none yet.
  void FollowLooks(const std::vector<SpriteLook>& looks);

  void FillBackground(const PixelBox& box) override;
  void PutChrome(std::size_t strip, const PixelBox& part) override;
  void PutSprite(const SpritePiece& piece) override;

  int Ratio() const { return ratio_; }
  int DeviceWidth() const { return width_; }
  int DeviceHeight() const { return height_; }
  std::uint32_t* Pixels() { return pixels_.data(); }
  std::uint32_t* ChromePixels() { return chrome_.data(); }
  // A box of logical pixels in the picture's device pixels.
  PixelBox Device(const PixelBox& box) const;

 private:
  struct Sprite {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgba;  // premultiplied
  };

  // `box` in device pixels, cut to the picture.
  PixelBox DeviceInside(const PixelBox& box) const;

  int ratio_ = 1;
  int width_ = 0;
  int height_ = 0;
  std::uint32_t background_ = 0;
  Rgb background_rgb_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::vector<std::uint32_t> chrome_;
  std::vector<Sprite> sprites_;
};

}  // namespace halvora
