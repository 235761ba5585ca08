#include "ui/logic/memory_sink.h"

#include <algorithm>

namespace halvora {
namespace {

constexpr std::uint32_t kOpaque = 255;

// Premultiplied `source` Over `target`, channel by channel.
std::uint32_t Over(std::uint32_t source, std::uint32_t target) {
  const std::uint32_t alpha = source >> 24;
  if (alpha == kOpaque) return source;
  if (alpha == 0) return target;
  const std::uint32_t keep = kOpaque - alpha;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t scaled = ((target >> shift) & kOpaque) * keep + 128;
    out |= (((source >> shift) & kOpaque) + ((scaled + (scaled >> 8)) >> 8)) << shift;
  }
  return out;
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
  if (sprite.argb.empty()) return;
  const PixelBox d = Device(piece.target);
  // The sprite's pixel that lands on the target's device origin.
  const int sx = piece.source_x * ratio_ - piece.target.left * ratio_;
  const int sy = piece.source_y * ratio_ - piece.target.top * ratio_;
  for (int y = d.top; y < d.bottom; ++y) {
    const std::uint32_t* source = &sprite.argb[static_cast<std::size_t>((y + sy) * sprite.width + d.left + sx)];
    std::uint32_t* target = &target_.At(d.left, y);
    for (int x = 0; x < d.Width(); ++x) target[x] = Over(source[x], target[x]);
  }
}

}  // namespace halvora
