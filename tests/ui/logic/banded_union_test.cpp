// The banded union of repaint boxes: exactly the pixels of the boxes, in the
// canonical banded form a display region keeps.
#include "ui/logic/banded_union.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <vector>

#include "tests/named_cases.h"
#include "tests/ui/logic/print_pixel_box.h"

namespace halvora {
namespace {

constexpr PixelBox kBounds{0, 0, 64, 48};

struct UnionCase {
  const char* name;
  std::vector<PixelBox> boxes;
  std::vector<PixelBox> bands;
};

HALVORA_PRINT_CASE_BY_NAME(UnionCase)

class UnionOf : public ::testing::TestWithParam<UnionCase> {};

TEST_P(UnionOf, GivesTheBandsOfTheBoxes) {
  BandedUnion banded;
  EXPECT_EQ(banded.Of(GetParam().boxes, kBounds), GetParam().bands);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnionOf,
    ::testing::Values(UnionCase{"Nothing", {}, {}}, UnionCase{"EmptyBoxesAreDropped", {{5, 5, 5, 9}, {3, 4, 8, 4}}, {}},
                      UnionCase{"OneBox", {{2, 3, 10, 7}}, {{2, 3, 10, 7}}},
                      UnionCase{
                          "SideBySideShareTheirBand", {{20, 0, 30, 4}, {0, 0, 10, 4}}, {{0, 0, 10, 4}, {20, 0, 30, 4}}},
                      UnionCase{"TouchingSpansBecomeOne", {{0, 0, 10, 4}, {10, 0, 16, 4}}, {{0, 0, 16, 4}}},
                      UnionCase{"OverlapSplitsIntoThreeBands",
                                {{0, 0, 10, 10}, {5, 5, 15, 15}},
                                {{0, 0, 10, 5}, {0, 5, 15, 10}, {5, 10, 15, 15}}},
                      UnionCase{"EqualNeighbourBandsMerge", {{0, 0, 8, 4}, {0, 4, 8, 9}, {0, 2, 8, 6}}, {{0, 0, 8, 9}}},
                      UnionCase{"CutToTheBounds", {{-5, -5, 5, 5}, {60, 40, 70, 50}}, {{0, 0, 5, 5}, {60, 40, 64, 48}}},
                      UnionCase{"WhollyOutsideIsDropped", {{70, 0, 80, 5}, {0, -9, 5, -1}}, {}}),
    halvora::testing::CaseName());

struct MergeCase {
  const char* name;
  std::vector<PixelBox> boxes;
  long long slack_px;
  std::vector<PixelBox> merged;  // sorted by top, then left
};

HALVORA_PRINT_CASE_BY_NAME(MergeCase)

class MergeNearbyBoxes : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeNearbyBoxes, MergesOnlyWhatCostsNoMoreThanTheSlack) {
  std::vector<PixelBox> boxes = GetParam().boxes;
  MergeNearby(boxes, GetParam().slack_px);
  std::sort(boxes.begin(), boxes.end(),
            [](const PixelBox& a, const PixelBox& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
  EXPECT_EQ(boxes, GetParam().merged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeNearbyBoxes,
    ::testing::Values(
        // Two 10 x 10 boxes overlapping by 5 x 10: the 15 x 10 bound has fewer pixels.
        MergeCase{"OverlapMerges", {{0, 0, 10, 10}, {5, 0, 15, 10}}, 0, {{0, 0, 15, 10}}},
        // Diagonal neighbours: the bound (15 x 15 = 225) costs 25 more than the two (200).
        MergeCase{
            "DiagonalStaysApartWithoutSlack", {{0, 0, 10, 10}, {5, 5, 15, 15}}, 0, {{0, 0, 10, 10}, {5, 5, 15, 15}}},
        MergeCase{"DiagonalMergesWithEnoughSlack", {{0, 0, 10, 10}, {5, 5, 15, 15}}, 25, {{0, 0, 15, 15}}},
        MergeCase{
            "BoxesOnOtherRowsStayApart", {{0, 0, 10, 10}, {0, 10, 10, 20}}, 1000, {{0, 0, 10, 10}, {0, 10, 10, 20}}},
        MergeCase{"FarApartStayApart", {{0, 0, 10, 10}, {500, 0, 510, 10}}, 1000, {{0, 0, 10, 10}, {500, 0, 510, 10}}},
        // The grown box takes in a box it did not reach before.
        MergeCase{"AChainMergesIntoOne", {{0, 0, 10, 10}, {20, 2, 30, 10}, {8, 0, 22, 10}}, 0, {{0, 0, 30, 10}}}),
    halvora::testing::CaseName());

// Random boxes against a bitmap: the bands cover exactly the boxes' pixels,
// each once, and come in banded order with no band equal to the one above it
// when they touch.
TEST(BandedUnion, MatchesABitmapOfRandomBoxes) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> coordinate(-8, 72);
  std::uniform_int_distribution<int> count(0, 30);
  BandedUnion banded;
  for (int round = 0; round < 500; ++round) {
    std::vector<PixelBox> boxes(static_cast<std::size_t>(count(random)));
    for (PixelBox& box : boxes) box = {coordinate(random), coordinate(random), coordinate(random), coordinate(random)};
    std::vector<int> expected(kBounds.right * kBounds.bottom, 0);
    for (const PixelBox& box : boxes) {
      for (int y = std::max(box.top, 0); y < std::min(box.bottom, kBounds.bottom); ++y) {
        for (int x = std::max(box.left, 0); x < std::min(box.right, kBounds.right); ++x)
          expected[y * kBounds.right + x] = 1;
      }
    }
    std::vector<int> covered(expected.size(), 0);
    const std::vector<PixelBox>& bands = banded.Of(boxes, kBounds);
    for (std::size_t i = 0; i < bands.size(); ++i) {
      const PixelBox& band = bands[i];
      ASSERT_FALSE(band.IsEmpty());
      for (int y = band.top; y < band.bottom; ++y) {
        for (int x = band.left; x < band.right; ++x) ++covered[y * kBounds.right + x];
      }
      if (i == 0) continue;
      const PixelBox& before = bands[i - 1];
      if (before.top == band.top) {
        EXPECT_EQ(before.bottom, band.bottom) << "round " << round;
        EXPECT_LT(before.right, band.left) << "round " << round;
      } else {
        EXPECT_LE(before.bottom, band.top) << "round " << round;
      }
    }
    ASSERT_EQ(covered, expected) << "round " << round;
  }
}

}  // namespace
}  // namespace halvora
