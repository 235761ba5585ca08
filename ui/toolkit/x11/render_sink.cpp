/*
 * Sends one RENDER request per walk call onto the window picture: fills replace pixels with the
 * background colour, chrome strips are copied with Src and sprites are blended with Over. Every
 * box is scaled by the ratio last given to SetInk.
 */
#include "ui/toolkit/x11/render_sink.h"

#include <xcb/render.h>

namespace halvora {
namespace {

// Widens a byte to 16 bits: 0xFF * 257 = 0xFFFF and 0x80 * 257 = 0x8080, so full and half
// intensity stay exact.
constexpr std::uint16_t kByteTo16 = 257;

xcb_render_color_t ToRenderColor(Rgb rgb) {
  const auto channel = [rgb](int shift) { return static_cast<std::uint16_t>(((rgb >> shift) & 0xFF) * kByteTo16); };
  // Red, green and blue come from bits 16, 8 and 0 of the Rgb, and alpha is always fully opaque.
  return {channel(16), channel(8), channel(0), 0xFFFF};
}

}  // namespace

// For example left 10, top 5, width 20, height 8 at ratio 2 gives x 20, y 10, width 40, height 16.
xcb_rectangle_t DeviceRectangle(const PixelBox& box, int ratio) {
  return {static_cast<std::int16_t>(box.left * ratio), static_cast<std::int16_t>(box.top * ratio),
          static_cast<std::uint16_t>(box.Width() * ratio), static_cast<std::uint16_t>(box.Height() * ratio)};
}

void RenderSink::FillBackground(const PixelBox& box) {
  if (pictures_.window == 0) return;
  const xcb_rectangle_t rect = DeviceRectangle(box, ratio_);
  xcb_render_fill_rectangles(connection_, XCB_RENDER_PICT_OP_SRC, pictures_.window, ToRenderColor(background_), 1,
                             &rect);
}

void RenderSink::PutChrome(std::size_t strip, const PixelBox& part) {
  if (pictures_.window == 0 || strip >= pictures_.chrome.size() || pictures_.chrome[strip] == 0) return;
  const PixelBox& box = pictures_.chrome_boxes[strip];
  const xcb_rectangle_t target = DeviceRectangle(part, ratio_);
  // The source offset is the part's place inside its strip's box: a strip at left 0, top 100 and a
  // part at left 30, top 120 read from (60, 40) at ratio 2.
  xcb_render_composite(connection_, XCB_RENDER_PICT_OP_SRC, pictures_.chrome[strip], XCB_RENDER_PICTURE_NONE,
                       pictures_.window, static_cast<std::int16_t>((part.left - box.left) * ratio_),
                       static_cast<std::int16_t>((part.top - box.top) * ratio_), 0, 0, target.x, target.y, target.width,
                       target.height);
}

void RenderSink::PutSprite(const SpritePiece& piece) {
  const auto sprite = static_cast<std::size_t>(piece.sprite);
  if (pictures_.window == 0 || sprite >= pictures_.sprites.size() || pictures_.sprites[sprite] == 0) return;
  const xcb_rectangle_t target = DeviceRectangle(piece.target, ratio_);
  xcb_render_composite(connection_, XCB_RENDER_PICT_OP_OVER, pictures_.sprites[sprite], XCB_RENDER_PICTURE_NONE,
                       pictures_.window, static_cast<std::int16_t>(piece.source_x * ratio_),
                       static_cast<std::int16_t>(piece.source_y * ratio_), 0, 0, target.x, target.y, target.width,
                       target.height);
}

}  // namespace halvora
