// A sink of the scene walk that draws into plain pixels, for tests: the
// frame as 0xAARRGGBB words at a whole device pixel ratio, the sprites of
// sprite_pixels.h composited Over, and each chrome strip a flat colour of
// its own (what is inside a strip is the toolkit's business; where it goes
// is the walk's).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/logic/frame_scene.h"
#include "ui/logic/scene_walk.h"
#include "ui/logic/sprite_pixels.h"

namespace halvora::testing {

inline constexpr Rgb kTestBackground = 0xD4D0C8;
inline constexpr std::array<std::uint32_t, 4> kStripColours{0xFF101010, 0xFF202020, 0xFF303030, 0xFF404040};

class RasterSink final : public SceneSink {
 public:
  RasterSink(const FrameScene& scene, int ratio)
      : scene_(scene),
        ratio_(ratio),
        width_(scene.Geometry().width * ratio),
        pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(scene.Geometry().height * ratio)) {}

  // New looks get their sprites; call after each read of the scene.
  void FollowLooks() {
    for (std::size_t i = sprites_.size(); i < scene_.Looks().size(); ++i) {
      sprites_.push_back(DrawSpritePixels(scene_.Looks()[i], kTestBackground, ratio_));
    }
  }

  void FillBackground(const PixelBox& box) override { Fill(box, 0xFF000000 | kTestBackground); }
  void PutChrome(std::size_t strip, const PixelBox& part) override { Fill(part, kStripColours[strip]); }
  void PutSprite(const SpritePiece& piece) override {
    const SpritePixels& sprite = sprites_[static_cast<std::size_t>(piece.sprite)];
    const PixelBox target = Device(piece.target);
    for (int y = 0; y < target.Height(); ++y) {
      for (int x = 0; x < target.Width(); ++x) {
        const int sx = piece.source_x * ratio_ + x;
        const int sy = piece.source_y * ratio_ + y;
        const std::uint32_t src = sprite.words[static_cast<std::size_t>(sy * sprite.width + sx)];
        std::uint32_t& dst = At(target.left + x, target.top + y);
        dst = Over(src, dst);
      }
    }
  }

  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

 private:
  PixelBox Device(const PixelBox& b) const {
    return {b.left * ratio_, b.top * ratio_, b.right * ratio_, b.bottom * ratio_};
  }
  std::uint32_t& At(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  void Fill(const PixelBox& box, std::uint32_t argb) {
    const PixelBox d = Device(box);
    for (int y = d.top; y < d.bottom; ++y) {
      for (int x = d.left; x < d.right; ++x) At(x, y) = argb;
    }
  }
  static std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t keep = 255 - (src >> 24);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const std::uint32_t s = (src >> shift) & 0xFF;
      const std::uint32_t d = (dst >> shift) & 0xFF;
      out |= (s + (d * keep + 127) / 255) << shift;
    }
    return out;
  }

  const FrameScene& scene_;
  int ratio_;
  int width_;
  std::vector<std::uint32_t> pixels_;
  std::vector<SpritePixels> sprites_;
};

}  // namespace halvora::testing
