// A star's sprite as plain pixels: the one picture of a look (frame_scene.h)
// that every surface uploads, whether or not it has Qt (a browser canvas
// has not), so that every surface shows the same star pixel for pixel.
//
// A sprite covers PaintedArea() of a box of the look's size at a whole
// number of device pixels per logical one: an antialiased disc (an ellipse
// when the box is not square) touching the box's four sides, in the look's
// colour, on transparent pixels. Each pixel's coverage is measured on a grid
// of kCoverageSamples x kCoverageSamples points; pixels wholly inside or
// outside the disc are not sampled. Pixels are premultiplied ARGB32 words,
// 0xAARRGGBB, row after row: what QImage's Format_ARGB32_Premultiplied, a
// RENDER a8r8g8b8 picture and a little-endian BGRA buffer hold.
// Plain C++.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim/star.h"
#include "ui/logic/frame_scene.h"

namespace halvora {

// 0xRRGGBB.
using Rgb = std::uint32_t;

// A model colour (0x00BBGGRR) as 0xRRGGBB; kActiveBorder becomes `active_border`.
Rgb ScreenRgb(Color color, Rgb active_border);

// The order of the bytes in a pixel's word, alpha always the top byte:
// 0xAARRGGBB, or 0xAABBGGRR (a browser's ImageData, whose bytes are red,
// green, blue, alpha, read as a little-endian word).
enum class WordOrder { kArgb, kAbgr };

// `argb` (0xAARRGGBB) in `order`.
constexpr std::uint32_t InWordOrder(std::uint32_t argb, WordOrder order) {
  if (order == WordOrder::kArgb) return argb;
  return (argb & 0xFF00FF00) | ((argb >> 16) & 0xFF) | ((argb & 0xFF) << 16);
}

struct SpritePixels {
  int width = 0;
  int height = 0;
  // Premultiplied; 0xAARRGGBB as drawn, in its set's order once in a set.
  std::vector<std::uint32_t> words;

  friend bool operator==(const SpritePixels&, const SpritePixels&) = default;
};

// Samples along each side of a pixel whose coverage is measured.
inline constexpr int kCoverageSamples = 16;
// Beyond this many device pixels a side a sprite is not made: it would cost
// more memory than drawing the circle costs time (a surface that can draws
// it in place; see the sinks).
inline constexpr int kMaxSpritePx = 512;

// The sprite's size in device pixels at `ratio`.
PixelBox SpriteDeviceBox(const SpriteLook& look, int ratio);
// The sprite of `look` at `ratio`, with `active_border` for kActiveBorder;
// empty (0 x 0) when either side is 0 or above kMaxSpritePx.
SpritePixels DrawSpritePixels(const SpriteLook& look, Rgb active_border, int ratio);

// The sprites of a scene's looks, kept for a surface in the word order its
// pixels have: a new look gets its sprite when first followed, and a change
// of colour, ratio or order draws them all afresh. Nothing is drawn or
// allocated while the looks stay the same.
class SpriteSet {
 public:
  void Follow(const std::vector<SpriteLook>& looks, Rgb active_border, int ratio, WordOrder order = WordOrder::kArgb);
  std::size_t Count() const { return sprites_.size(); }
  // Empty (0 x 0) where the surface must draw the circle itself.
  const SpritePixels& At(int sprite) const { return sprites_[static_cast<std::size_t>(sprite)]; }
  // Counts the times every sprite was drawn afresh: a surface that keeps
  // copies of the sprites replaces them all when it changes.
  std::uint64_t Generation() const { return generation_; }
  int Ratio() const { return ratio_; }
  WordOrder Order() const { return order_; }

 private:
  std::vector<SpritePixels> sprites_;
  Rgb active_border_ = 0;
  int ratio_ = 0;
  WordOrder order_ = WordOrder::kArgb;
  std::uint64_t generation_ = 0;
};

}  // namespace halvora
