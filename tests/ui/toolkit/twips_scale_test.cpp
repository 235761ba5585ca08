// Twips to pixels: each position and size snapped on its own, half to even.
#include "ui/toolkit/twips_scale.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/named_cases.h"

namespace halvora {
namespace {

struct SnapCase {
  const char* name;
  double dpi;
  double twips;
  int pixels;
};

HALVORA_PRINT_CASE_BY_NAME(SnapCase)

class Snap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(Snap, RoundsToTheNearestPixel) {
  const SnapCase& c = GetParam();
  const TwipsScale scale(c.dpi);
  EXPECT_EQ(scale.XToPixels(c.twips), c.pixels);
  EXPECT_EQ(scale.YToPixels(c.twips), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Cases, Snap,
                         ::testing::Values(SnapCase{"ButtonAt96", 96, 1455, 97}, SnapCase{"GapAt96", 96, 100, 7},
                                           SnapCase{"LevelZeroStarAt96", 96, 250, 17},
                                           SnapCase{"HalfPixelToEvenDown", 96, 7.5, 0},
                                           SnapCase{"HalfPixelToEvenUp", 96, 22.5, 2},
                                           SnapCase{"NegativeHalfToEven", 96, -22.5, -2},
                                           SnapCase{"ButtonAt120", 120, 1455, 121}, SnapCase{"GapAt144", 144, 100, 10}),
                         halvora::testing::CaseName());

TEST(TwipsScale, SnapsPositionAndSizeIndependently) {
  const TwipsScale scale(96);
  // Left 100 -> 6.67 -> 7; width 250 -> 16.67 -> 17; the right edge is 7 + 17,
  // not the rounded 350 twips (23.3 -> 23).
  EXPECT_EQ(scale.ToPixels(TwipsRect{100, 100, 250, 250}), QRect(7, 7, 17, 17));
}

TEST(TwipsScale, AxesKeepTheirOwnDpi) {
  const TwipsScale scale(96, 192);
  EXPECT_EQ(scale.ToPixels(1440, 1440), QPoint(96, 192));
  EXPECT_DOUBLE_EQ(scale.XToTwips(96), 1440.0);
  EXPECT_DOUBLE_EQ(scale.YToTwips(96), 720.0);
}

TEST(TwipsScale, PixelsReadBackAsTwipsWithoutRounding) {
  const TwipsScale scale(120);
  EXPECT_DOUBLE_EQ(scale.XToTwips(1366), 16392.0);
  EXPECT_EQ(scale.XToPixels(scale.XToTwips(1367)), 1367);
}

TEST(TwipsScale, BoxFarOffOrNotFiniteIsNoBox) {
  const TwipsScale scale(96);
  EXPECT_EQ(scale.BoxToPixels({-495, 30, 495, 495}), QRect(-33, 2, 33, 33));
  EXPECT_EQ(scale.BoxToPixels({3.0e38f, 0, 495, 495}), std::nullopt);
  EXPECT_EQ(scale.BoxToPixels({0, -3.0e38f, 495, 495}), std::nullopt);
  EXPECT_EQ(scale.BoxToPixels({std::numeric_limits<double>::quiet_NaN(), 0, 495, 495}), std::nullopt);
  EXPECT_EQ(scale.BoxToPixels({0, std::numeric_limits<double>::infinity(), 495, 495}), std::nullopt);
}

}  // namespace
}  // namespace halvora
