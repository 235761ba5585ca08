#include "web/frame_pixels.h"

#include <algorithm>

namespace halvora {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;
constexpr std::uint32_t kByte = 0xFF;

// 0xAARRGGBB as the word of an ImageData pixel read little-endian: 0xAABBGGRR.
std::uint32_t ImageDataWord(std::uint32_t argb) {
  return (argb & 0xFF00FF00) | ((argb >> 16) & kByte) | ((argb & kByte) << 16);
}

// Premultiplied `source` over `target`, channel by channel, rounded to the nearest.
std::uint32_t Over(std::uint32_t source, std::uint32_t target) {
  const std::uint32_t keep = kByte - (source >> 24);
  if (keep == 0) return source;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t s = (source >> shift) & kByte;
    const std::uint32_t t = (target >> shift) & kByte;
    out |= (s + (t * keep + 127) / kByte) << shift;
  }
  return out;
}

}  // namespace

void FramePixels::Resize(int width, int height, int ratio, Rgb background) {
  ratio_ = ratio;
  width_ = std::max(0, width * ratio);
  height_ = std::max(0, height * ratio);
  background_rgb_ = background;
  background_ = kOpaque | ImageDataWord(background);
  const auto count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  pixels_.assign(count, background_);
  chrome_.assign(count, background_);
  sprites_.clear();
}

void FramePixels::FollowLooks(const std::vector<SpriteLook>& looks) {
  for (std::size_t i = sprites_.size(); i < looks.size(); ++i) {
    const SpritePixels drawn = DrawSpritePixels(looks[i], background_rgb_, ratio_);
    Sprite sprite{drawn.width, drawn.height, {}};
    sprite.rgba.reserve(drawn.argb.size());
    for (const std::uint32_t argb : drawn.argb) sprite.rgba.push_back(ImageDataWord(argb));
    sprites_.push_back(std::move(sprite));
  }
}

PixelBox FramePixels::Device(const PixelBox& box) const {
  return {box.left * ratio_, box.top * ratio_, box.right * ratio_, box.bottom * ratio_};
}

PixelBox FramePixels::DeviceInside(const PixelBox& box) const {
  return Intersection(Device(box), {0, 0, width_, height_});
}

void FramePixels::FillBackground(const PixelBox& box) {
  const PixelBox d = DeviceInside(box);
  for (int y = d.top; y < d.bottom; ++y) {
    const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
    std::fill(row + d.left, row + d.right, background_);
  }
}

void FramePixels::PutChrome(std::size_t /*strip*/, const PixelBox& part) {
  const PixelBox d = DeviceInside(part);
  for (int y = d.top; y < d.bottom; ++y) {
    const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y) * width_;
    std::copy(chrome_.begin() + row + d.left, chrome_.begin() + row + d.right, pixels_.begin() + row + d.left);
  }
}

void FramePixels::PutSprite(const SpritePiece& piece) {
  if (piece.sprite < 0 || static_cast<std::size_t>(piece.sprite) >= sprites_.size()) return;
  const Sprite& sprite = sprites_[static_cast<std::size_t>(piece.sprite)];
  const PixelBox target = Device(piece.target);
  // The sprite's pixels from the piece's source corner on, cut to both the
  // sprite (an oversized look has none) and the picture.
  const int source_left = piece.source_x * ratio_ - target.left;
  const int source_top = piece.source_y * ratio_ - target.top;
  const PixelBox drawn =
      Intersection(Intersection(target, {0, 0, width_, height_}),
                   PixelBox{0, 0, sprite.width, sprite.height}.Translated(-source_left, -source_top));
  for (int y = drawn.top; y < drawn.bottom; ++y) {
    const std::uint32_t* source = sprite.rgba.data() + static_cast<std::ptrdiff_t>(y + source_top) * sprite.width;
    std::uint32_t* row = pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_;
    for (int x = drawn.left; x < drawn.right; ++x) row[x] = Over(source[x + source_left], row[x]);
  }
}

}  // namespace halvora
