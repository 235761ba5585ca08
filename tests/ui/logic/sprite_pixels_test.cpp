// A star's sprite as plain pixels: a disc touching its box's sides, smooth
// at the edge, premultiplied, the same at every ratio but for its size.
#include "ui/logic/sprite_pixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/named_cases.h"

namespace halvora {
namespace {

std::uint32_t Alpha(std::uint32_t argb) { return argb >> 24; }
std::uint32_t PixelAt(const SpritePixels& s, int x, int y) {
  return s.words[static_cast<std::size_t>(y * s.width + x)];
}

TEST(ScreenRgb, SwapsTheModelsByteOrderAndResolvesTheActiveBorder) {
  EXPECT_EQ(ScreenRgb(kBlue, 0), 0x0000FFu);
  EXPECT_EQ(ScreenRgb(kOrange, 0), 0xFF8000u);
  EXPECT_EQ(ScreenRgb(0x00123456, 0), 0x563412u);
  EXPECT_EQ(ScreenRgb(kActiveBorder, 0xFFD4D0C8), 0xD4D0C8u);
}

struct DiscCase {
  const char* name;
  SpriteLook look;
  int ratio;
};

HALVORA_PRINT_CASE_BY_NAME(DiscCase)

class Disc : public ::testing::TestWithParam<DiscCase> {};

TEST_P(Disc, FillsItsBoxAsAnAntialiasedDisc) {
  const DiscCase& c = GetParam();
  const SpritePixels sprite = DrawSpritePixels(c.look, 0, c.ratio);
  ASSERT_EQ(sprite.width, c.look.width * c.ratio);
  ASSERT_EQ(sprite.height, c.look.height * c.ratio);
  const int w = sprite.width;
  const int h = sprite.height;
  // Opaque at the centre, transparent in the corners.
  EXPECT_EQ(Alpha(PixelAt(sprite, w / 2, h / 2)), 255u);
  for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
    EXPECT_EQ(PixelAt(sprite, x, y), 0u) << x << "," << y;
  }
  double coverage = 0;
  int partial = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = PixelAt(sprite, x, y);
      // Premultiplied: no channel above the alpha.
      for (int shift = 0; shift < 24; shift += 8) ASSERT_LE((p >> shift) & 0xFF, Alpha(p));
      // Symmetric about both axes.
      ASSERT_EQ(p, PixelAt(sprite, w - 1 - x, y));
      ASSERT_EQ(p, PixelAt(sprite, x, h - 1 - y));
      coverage += Alpha(p) / 255.0;
      if (Alpha(p) != 0 && Alpha(p) != 255) ++partial;
    }
  }
  // The disc's area, and a smooth edge rather than a staircase.
  EXPECT_NEAR(coverage, std::numbers::pi * w * h / 4, 0.01 * w * h);
  EXPECT_GE(partial, (w + h) / 2);
  // It touches the middle of each side.
  EXPECT_GT(Alpha(PixelAt(sprite, w / 2, 0)), 0u);
  EXPECT_GT(Alpha(PixelAt(sprite, 0, h / 2)), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Disc,
                         ::testing::Values(DiscCase{"Level0", {kGreen, 17, 17}, 1},
                                           DiscCase{"Level1", {kBlue, 33, 33}, 1},
                                           DiscCase{"Level1AtRatio2", {kRed, 33, 33}, 2},
                                           DiscCase{"EvenSide", {kYellow, 16, 16}, 3},
                                           DiscCase{"Ellipse", {kMagenta, 40, 20}, 1}),
                         testing::CaseName());

TEST(SpritePixels, ColourIsTheLooksAtFullCover) {
  const SpritePixels sprite = DrawSpritePixels({kOrange, 33, 33}, 0, 1);
  EXPECT_EQ(PixelAt(sprite, 16, 16), 0xFFFF8000u);
  const SpritePixels hidden = DrawSpritePixels({kActiveBorder, 17, 17}, 0xD4D0C8, 1);
  EXPECT_EQ(PixelAt(hidden, 8, 8), 0xFFD4D0C8u);
}

TEST(SpritePixels, NoneForAnEmptyOrHugeLook) {
  for (const SpriteLook& look : {SpriteLook{kBlue, 0, 33}, SpriteLook{kBlue, 33, 0},
                                 SpriteLook{kBlue, kMaxSpritePx + 1, 20}, SpriteLook{kBlue, 300, 300}}) {
    const SpritePixels sprite = DrawSpritePixels(look, 0, 2);
    EXPECT_EQ(sprite.width, 0);
    EXPECT_TRUE(sprite.words.empty());
  }
}

}  // namespace
}  // namespace halvora
