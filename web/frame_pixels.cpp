#include "web/frame_pixels.h"

#include <algorithm>

namespace halvora {

void FramePixels::Resize(const FrameGeometry& geometry, int ratio, Rgb background) {
  ratio_ = ratio;
  width_ = std::max(0, geometry.width * ratio);
  height_ = std::max(0, geometry.height * ratio);
  background_ = background;
  const std::uint32_t word = InWordOrder(0xFF000000 | background, WordOrder::kAbgr);
  const auto count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  pixels_.assign(count, word);
  chrome_.assign(count, word);
  ViewChromeStrips(geometry);
}

void FramePixels::ViewChromeStrips(const FrameGeometry& geometry) {
  const PixelBox whole{0, 0, width_, height_};
  chrome_strips_.boxes = ChromeStrips(geometry);
  for (std::size_t i = 0; i < chrome_strips_.boxes.size(); ++i) {
    const PixelBox d = Device(chrome_strips_.boxes[i]);
    // A strip the picture does not wholly hold is left undrawn.
    chrome_strips_.images[i] = {};
    if (d.IsEmpty() || !whole.Contains(d)) continue;
    const std::size_t first = static_cast<std::size_t>(d.top) * static_cast<std::size_t>(width_) + d.left;
    chrome_strips_.images[i] = {&chrome_[first], d.Width(), d.Height(), width_};
  }
}

void FramePixels::FollowLooks(const std::vector<SpriteLook>& looks) {
  sprites_.Follow(looks, background_, ratio_, WordOrder::kAbgr);
}

MemorySink FramePixels::Sink() {
  return MemorySink({pixels_.data(), width_, height_, width_}, ratio_, background_, sprites_, chrome_strips_);
}

PixelBox FramePixels::Device(const PixelBox& box) const {
  return {box.left * ratio_, box.top * ratio_, box.right * ratio_, box.bottom * ratio_};
}

}  // namespace halvora
