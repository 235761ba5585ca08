// A window placed wholly inside an area when it fits, at the area's edge
// along an axis where it does not.
#include "ui/logic/place_inside.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/named_cases.h"

namespace halvora {
namespace {

struct PlaceCase {
  const char* name;
  PixelCorner wanted;
  int width;
  int height;
  PixelArea area;
  PixelCorner placed;
};
HALVORA_PRINT_CASE_BY_NAME(PlaceCase)

class PlaceInsideArea : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceInsideArea, KeepsTheWindowInView) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(PlaceInside(c.wanted, c.width, c.height, c.area), c.placed);
}

constexpr PixelArea kScreen{0, 0, 1024, 768};

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceInsideArea,
    ::testing::Values(PlaceCase{"FitsWhereAsked", {100, 50}, 239, 120, kScreen, {100, 50}},
                      PlaceCase{"PastTheRightEdge", {646, 50}, 436, 140, kScreen, {588, 50}},
                      PlaceCase{"PastTheBottomEdge", {100, 700}, 239, 120, kScreen, {100, 648}},
                      PlaceCase{"BeforeTheTopLeft", {-29, -60}, 239, 120, kScreen, {0, 0}},
                      PlaceCase{"ExactlyTheArea", {5, 5}, 1024, 768, kScreen, {0, 0}},
                      PlaceCase{"SmallScreen", {178, 50}, 239, 120, {0, 0, 320, 200}, {81, 50}},
                      PlaceCase{"TooWideKeepsLeftEdge", {178, 50}, 239, 120, {0, 0, 200, 200}, {0, 50}},
                      PlaceCase{"TooTallKeepsTopEdge", {10, 90}, 100, 300, {0, 0, 320, 200}, {10, 0}},
                      PlaceCase{"OnePixelScreen", {-29, -60}, 239, 120, {0, 0, 1, 1}, {0, 0}},
                      PlaceCase{"AreaAwayFromOrigin", {0, 0}, 239, 120, {1024, 30, 800, 570}, {1024, 30}},
                      PlaceCase{"FarOffPlace", {INT_MAX, INT_MIN}, 239, 120, kScreen, {785, 0}}),
    halvora::testing::CaseName());

}  // namespace
}  // namespace halvora
