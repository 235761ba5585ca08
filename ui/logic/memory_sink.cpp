#include "ui/logic/memory_sink.h"

#include <algorithm>

namespace halvora {
namespace {

constexpr std::uint32_t kOpaque = 255;
constexpr std::uint32_t kEvenBytes = 0x00FF00FF;
constexpr std::uint32_t kHalves = 0x00800080;

// Each byte of `x` times a / 255, to the nearest, two bytes at a time.
std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
  std::uint32_t even = (x & kEvenBytes) * a + kHalves;
  even = ((even + ((even >> 8) & kEvenBytes)) >> 8) & kEvenBytes;
  std::uint32_t odd = ((x >> 8) & kEvenBytes) * a + kHalves;
  odd = (odd + ((odd >> 8) & kEvenBytes)) & ~kEvenBytes;
  return even | odd;
}

// Premultiplied `source` Over `target`. Without a branch on the alpha, so
// that a row of a sprite, mostly wholly opaque or wholly clear pixels with an
// edge between, runs as one stream.
std::uint32_t Over(std::uint32_t source, std::uint32_t target) {
  return source + ByteMul(target, kOpaque - (source >> 24));
}

}  // namespace

PixelBox MemorySink::Device(const PixelBox& box) const {
  const PixelBox device{box.left * ratio_, box.top * ratio_, box.right * ratio_, box.bottom * ratio_};
  return Intersection(device, {0, 0, target_.width, target_.height});
}

void MemorySink::FillBackground(const PixelBox& box) {
  const PixelBox d = Device(box);
  for (int y = d.top; y < d.bottom; ++y) std::fill_n(&target_.At(d.left, y), std::max(0, d.Width()), background_);
}

void MemorySink::PutChrome(std::size_t strip, const PixelBox& part) {
  const WordRows<const std::uint32_t>& image = chrome_.images[strip];
  if (image.words == nullptr) return;
  const PixelBox d = Device(part);
  // Where the part begins inside the strip, in device pixels.
  const int dx = chrome_.boxes[strip].left * ratio_;
  const int dy = chrome_.boxes[strip].top * ratio_;
  for (int y = d.top; y < d.bottom; ++y) {
    std::copy_n(&image.At(d.left - dx, y - dy), std::max(0, d.Width()), &target_.At(d.left, y));
  }
}

void MemorySink::PutSprite(const SpritePiece& piece) {
  const SpritePixels& sprite = sprites_.At(piece.sprite);
  if (sprite.words.empty()) return;
  const PixelBox d = Device(piece.target);
  // The sprite's pixel that lands on the target's device origin.
  const int sx = piece.source_x * ratio_ - piece.target.left * ratio_;
  const int sy = piece.source_y * ratio_ - piece.target.top * ratio_;
  for (int y = d.top; y < d.bottom; ++y) {
    const std::uint32_t* source = &sprite.words[static_cast<std::size_t>((y + sy) * sprite.width + d.left + sx)];
    std::uint32_t* target = &target_.At(d.left, y);
    for (int x = 0; x < d.Width(); ++x) target[x] = Over(source[x], target[x]);
  }
}

}  // namespace halvora
