#include "ui/logic/sprite_pixels.h"

#include <utility>

namespace halvora {
namespace {

constexpr std::uint32_t kOpaque = 255;

// The disc in a w x h box, in coordinates scaled so that it is the unit
// circle about the origin.
struct Disc {
  double sx;  // 2 / w
  double sy;  // 2 / h
  double cx;  // w / 2
  double cy;  // h / 2

  bool Inside(double x, double y) const {
    const double u = (x - cx) * sx;
    const double v = (y - cy) * sy;
    return u * u + v * v <= 1.0;
  }
  // The nearest point of pixel (px, py) to the centre lies inside.
  bool Touches(int px, int py) const {
    const double x = Clamp(cx, px, px + 1);
    const double y = Clamp(cy, py, py + 1);
    return Inside(x, y);
  }
  bool Covers(int px, int py) const {
    return Inside(px, py) && Inside(px + 1, py) && Inside(px, py + 1) && Inside(px + 1, py + 1);
  }
  static double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
};

// 0..255: the share of the pixel's sample points inside the disc.
std::uint32_t Coverage(const Disc& disc, int px, int py) {
  if (!disc.Touches(px, py)) return 0;
  if (disc.Covers(px, py)) return kOpaque;
  constexpr int n = kCoverageSamples;
  int inside = 0;
  for (int j = 0; j < n; ++j) {
    const double y = py + (j + 0.5) / n;
    for (int i = 0; i < n; ++i) {
      if (disc.Inside(px + (i + 0.5) / n, y)) ++inside;
    }
  }
  constexpr int samples = n * n;
  return static_cast<std::uint32_t>((inside * kOpaque + samples / 2) / samples);
}

std::uint32_t Premultiplied(Rgb rgb, std::uint32_t alpha) {
  const auto scale = [alpha](std::uint32_t channel) { return (channel * alpha + kOpaque / 2) / kOpaque; };
  return alpha << 24 | scale((rgb >> 16) & 0xFF) << 16 | scale((rgb >> 8) & 0xFF) << 8 | scale(rgb & 0xFF);
}

}  // namespace

Rgb ScreenRgb(Color color, Rgb active_border) {
  if (color == kActiveBorder) return active_border & 0xFFFFFF;
  return (color & 0xFF) << 16 | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

PixelBox SpriteDeviceBox(const SpriteLook& look, int ratio) {
  const PixelBox area = PaintedArea({0, 0, look.width, look.height});
  return {0, 0, area.Width() * ratio, area.Height() * ratio};
}

SpritePixels DrawSpritePixels(const SpriteLook& look, Rgb active_border, int ratio) {
  const PixelBox box = SpriteDeviceBox(look, ratio);
  if (box.Width() <= 0 || box.Height() <= 0 || box.Width() > kMaxSpritePx || box.Height() > kMaxSpritePx) return {};
  // The star's box inside the painted area, at device pixels.
  const PixelBox area = PaintedArea({0, 0, look.width, look.height});
  const double left = -area.left * ratio;
  const double top = -area.top * ratio;
  const double w = look.width * ratio;
  const double h = look.height * ratio;
  const Disc disc{2.0 / w, 2.0 / h, left + w / 2, top + h / 2};
  const Rgb rgb = ScreenRgb(look.color, active_border);
  SpritePixels sprite{box.Width(), box.Height(), {}};
  sprite.words.reserve(static_cast<std::size_t>(sprite.width) * static_cast<std::size_t>(sprite.height));
  for (int y = 0; y < sprite.height; ++y) {
    for (int x = 0; x < sprite.width; ++x) sprite.words.push_back(Premultiplied(rgb, Coverage(disc, x, y)));
  }
  return sprite;
}

void SpriteSet::Follow(const std::vector<SpriteLook>& looks, Rgb active_border, int ratio, WordOrder order) {
  if (active_border != active_border_ || ratio != ratio_ || order != order_) {
    active_border_ = active_border;
    ratio_ = ratio;
    order_ = order;
    sprites_.clear();
    ++generation_;
  }
  for (std::size_t i = sprites_.size(); i < looks.size(); ++i) {
    SpritePixels sprite = DrawSpritePixels(looks[i], active_border, ratio);
    for (std::uint32_t& word : sprite.words) word = InWordOrder(word, order);
    sprites_.push_back(std::move(sprite));
  }
}

}  // namespace halvora
