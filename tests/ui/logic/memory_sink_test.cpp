// The sink that writes memory itself (the Wayland buffer's, the web page's)
// draws the picture the plain test sink draws, at every ratio and in either
// word order, and keeps inside its target when the target is smaller than
// the frame.
#include "ui/logic/memory_sink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "sim/pcg32_random_source.h"
#include "sim/star_field.h"
#include "tests/ui/logic/raster_sink.h"

namespace halvora {
namespace {

using testing::kStripColours;
using testing::kTestBackground;
using testing::RasterSink;

constexpr PixelDensity k96Dpi{96.0, 96.0};
constexpr float kTwipsPerPixel = 15.0f;
const FrameGeometry kCaptioned{160, 120, 6, {8, 0, 88, 13}};

// The strips in the test sink's flat colours, at `ratio`.
struct FlatStrips {
  FlatStrips(const FrameGeometry& geometry, int ratio) {
    chrome.boxes = ChromeStrips(geometry);
    for (std::size_t i = 0; i < 4; ++i) {
      const PixelBox& b = chrome.boxes[i];
      const int w = std::max(0, b.Width() * ratio);
      const int h = std::max(0, b.Height() * ratio);
      words[i].assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), kStripColours[i]);
      if (w > 0 && h > 0) chrome.images[i] = {words[i].data(), w, h, w};
    }
  }
  std::array<std::vector<std::uint32_t>, 4> words;
  ChromeWords chrome;
};

class MemorySinkAt : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    field_.ResetToDefaults();
    field_.Params().L0_Hidden = false;
    field_.ApplyLevel0Color();
    field_.ResetStars();
    field_.SetFieldExtent(kCaptioned.height * kTwipsPerPixel, kCaptioned.width * kTwipsPerPixel);
    Pcg32RandomSource random(7);
    for (int i = 0; i < 40; ++i) field_.Tick(random);
    scene_.SetGeometry(kCaptioned);
    scene_.Read(field_);
    sprites_.Follow(scene_.Looks(), kTestBackground, GetParam());
  }

  StarField field_;
  FrameScene scene_{k96Dpi};
  SpriteSet sprites_;
  SpritePieces pieces_;
};

TEST_P(MemorySinkAt, DrawsWhatThePlainSinkDraws) {
  const int ratio = GetParam();
  RasterSink plain(scene_, ratio);
  plain.FollowLooks();
  const PixelBox whole{0, 0, kCaptioned.width, kCaptioned.height};
  DrawSceneArea(scene_, whole, plain, pieces_);

  const FlatStrips strips(kCaptioned, ratio);
  const int w = kCaptioned.width * ratio;
  const int h = kCaptioned.height * ratio;
  std::vector<std::uint32_t> memory(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  MemorySink sink({memory.data(), w, h, w}, ratio, kTestBackground, sprites_, strips.chrome);
  DrawSceneArea(scene_, whole, sink, pieces_);
  EXPECT_EQ(memory, plain.Pixels());
  // A star or more among them.
  EXPECT_GT(std::count_if(memory.begin(), memory.end(),
                          [](std::uint32_t p) {
                            return p != (0xFF000000 | kTestBackground) &&
                                   std::find(kStripColours.begin(), kStripColours.end(), p) == kStripColours.end();
                          }),
            100);
}

// A browser's ImageData holds red and blue the other way round: the same
// picture, every word's red and blue swapped, background and strips too.
TEST_P(MemorySinkAt, DrawsTheSamePictureInTheOtherWordOrder) {
  const int ratio = GetParam();
  const PixelBox whole{0, 0, kCaptioned.width, kCaptioned.height};
  const int w = kCaptioned.width * ratio;
  const int h = kCaptioned.height * ratio;
  FlatStrips strips(kCaptioned, ratio);
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  MemorySink argb_sink({argb.data(), w, h, w}, ratio, kTestBackground, sprites_, strips.chrome);
  DrawSceneArea(scene_, whole, argb_sink, pieces_);

  for (std::vector<std::uint32_t>& strip : strips.words) {
    for (std::uint32_t& word : strip) word = InWordOrder(word, WordOrder::kAbgr);
  }
  SpriteSet swapped_sprites;
  swapped_sprites.Follow(scene_.Looks(), kTestBackground, ratio, WordOrder::kAbgr);
  std::vector<std::uint32_t> abgr(argb.size(), 0);
  MemorySink abgr_sink({abgr.data(), w, h, w}, ratio, kTestBackground, swapped_sprites, strips.chrome);
  DrawSceneArea(scene_, whole, abgr_sink, pieces_);

  for (std::uint32_t& word : argb) word = InWordOrder(word, WordOrder::kAbgr);
  EXPECT_EQ(abgr, argb);
  EXPECT_EQ(InWordOrder(0x80102030, WordOrder::kAbgr), 0x80302010u);
}

TEST_P(MemorySinkAt, KeepsInsideATargetSmallerThanTheFrame) {
  const int ratio = GetParam();
  const FlatStrips strips(kCaptioned, ratio);
  // Half the frame each way, with a guard row after it and a longer stride.
  const int w = kCaptioned.width * ratio / 2;
  const int h = kCaptioned.height * ratio / 2;
  const int stride = w + 3;
  constexpr std::uint32_t kGuard = 0x12345678;
  std::vector<std::uint32_t> memory(static_cast<std::size_t>(stride) * static_cast<std::size_t>(h + 1), kGuard);
  MemorySink sink({memory.data(), w, h, stride}, ratio, kTestBackground, sprites_, strips.chrome);
  DrawSceneArea(scene_, {0, 0, kCaptioned.width, kCaptioned.height}, sink, pieces_);
  for (int y = 0; y <= h; ++y) {
    for (int x = 0; x < stride; ++x) {
      const bool inside = x < w && y < h;
      const std::uint32_t p = memory[static_cast<std::size_t>(y * stride + x)];
      ASSERT_EQ(p != kGuard, inside) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ratios, MemorySinkAt, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace halvora
