// The page's picture of the frame in the module's memory, at a whole device
// pixel ratio, as the bytes of a canvas's ImageData (red, green, blue,
// alpha, row after row): drawn by the one memory sink of the walk
// (memory_sink.h, scene_walk.h) with the sprites in ImageData's word order.
// The page's script puts the boxes the walk drew on the canvas and nothing
// else.
//
// The frame's chrome (the etched outline and the caption, which need the
// browser's fonts) is drawn by the script into ChromePixels(), the same size
// and form as the picture, whenever the frame's geometry or ratio changes;
// the sink copies its strips from there. Plain C++.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/logic/frame_scene.h"
#include "ui/logic/memory_sink.h"
#include "ui/logic/sprite_pixels.h"

namespace halvora {

class FramePixels {
 public:
  // A picture of the frame at `ratio`, all background, with its chrome
  // background too until the script draws it.
  void Resize(const FrameGeometry& geometry, int ratio, Rgb background);

  // Makes the sprites of looks that have none yet.
  void FollowLooks(const std::vector<SpriteLook>& looks);
  // The sink that draws into the picture, until the next Resize.
  MemorySink Sink();

  int Ratio() const { return ratio_; }
  int DeviceWidth() const { return width_; }
  int DeviceHeight() const { return height_; }
  std::uint32_t* Pixels() { return pixels_.data(); }
  std::uint32_t* ChromePixels() { return chrome_.data(); }
  // A box of logical pixels in the picture's device pixels.
  PixelBox Device(const PixelBox& box) const;

 private:
  // Each chrome strip as the words of ChromePixels() under it.
  void ViewChromeStrips(const FrameGeometry& geometry);

  int ratio_ = 1;
  int width_ = 0;
  int height_ = 0;
  Rgb background_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::vector<std::uint32_t> chrome_;
  SpriteSet sprites_;
  ChromeWords chrome_strips_;
};

}  // namespace halvora
