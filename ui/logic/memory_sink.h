// Drawing a scene into 32-bit pixels in memory: the sink of the walk
// (scene_walk.h) for a picture the program keeps itself, such as a Wayland
// shared-memory buffer or a browser's ImageData. Needs nothing but the
// words: no toolkit, no server.
//
// Pixels are words in the sprite set's order (0xAARRGGBB unless the set was
// followed in another, sprite_pixels.h), row after row `stride` words apart,
// at a whole device pixel ratio; the chrome strips' words are in that order
// too. Fills and chrome strips replace what is there; sprites are composited
// Over it, premultiplied, with the rounding every compositing surface uses
// (x * a / 255 to the nearest), so the picture matches theirs pixel for
// pixel. Every box is cut to the target's own size: a picture smaller than
// the frame takes what fits. Allocates nothing. Plain C++.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "ui/logic/frame_scene.h"
#include "ui/logic/scene_walk.h"
#include "ui/logic/sprite_pixels.h"

namespace halvora {

// Words in memory, one row `stride` words after the last.
template <typename Word>
struct WordRows {
  Word* words = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;

  Word& At(int x, int y) const { return words[y * stride + x]; }
};

// The frame's chrome strips (ChromeStrips of the scene's geometry), each
// drawn at the sink's ratio; a strip without words is left undrawn.
struct ChromeWords {
  std::array<PixelBox, 4> boxes{};
  std::array<WordRows<const std::uint32_t>, 4> images{};
};

class MemorySink final : public SceneSink {
 public:
  MemorySink(WordRows<std::uint32_t> target, int ratio, Rgb background, const SpriteSet& sprites,
             const ChromeWords& chrome)
      : target_(target),
        ratio_(ratio),
        background_(InWordOrder(0xFF000000 | background, sprites.Order())),
        sprites_(sprites),
        chrome_(chrome) {}

  void FillBackground(const PixelBox& box) override;
  void PutChrome(std::size_t strip, const PixelBox& part) override;
  void PutSprite(const SpritePiece& piece) override;

 private:
  // `box` in device pixels, cut to the target.
  PixelBox Device(const PixelBox& box) const;

  WordRows<std::uint32_t> target_;
  int ratio_;
  std::uint32_t background_;
  const SpriteSet& sprites_;
  const ChromeWords& chrome_;
};

}  // namespace halvora
