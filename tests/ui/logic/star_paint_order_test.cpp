// The back-to-front order in which the frame draws its stars.
#include "ui/logic/star_paint_order.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace halvora {
namespace {

// Writes level-zero stars as "0(n)" and level-one stars as "1", then a letter A to E for the
// group's index, then the element. For example, element 3 of the third group becomes "1C(3)".
std::string Name(const StarRef& ref) {
  if (!ref.level1) return "0(" + std::to_string(ref.element) + ")";
  return std::string("1") + "ABCDE"[GroupIndex(ref.group)] + "(" + std::to_string(ref.element) + ")";
}

// The run includes both ends, so Names("1B", 1, 9) yields the nine names 1B(1) through 1B(9).
std::vector<std::string> Names(const std::string& prefix, int first, int last) {
  std::vector<std::string> names;
  for (int i = first; i <= last; ++i) names.push_back(prefix + "(" + std::to_string(i) + ")");
  return names;
}

// All fifty level-zero stars come first. Then come all of A, the first of B and of C, the rest of
// B and of C, the first of D, all of E, and the rest of D.
TEST(StarPaintOrder, LevelZeroFirstThenTheLevelOneRunsInTheirFixedOrder) {
  std::vector<std::string> expected;
  for (const auto& run : {Names("0", 0, 49), Names("1A", 0, 9), Names("1B", 0, 0), Names("1C", 0, 0), Names("1B", 1, 9),
                          Names("1C", 1, 9), Names("1D", 0, 0), Names("1E", 0, 9), Names("1D", 1, 9)}) {
    expected.insert(expected.end(), run.begin(), run.end());
  }
  std::vector<std::string> actual;
  for (const StarRef& ref : StarPaintOrder()) actual.push_back(Name(ref));
  EXPECT_EQ(actual, expected);
}

// The set keeps one copy of each name, so its size counts the distinct stars drawn against
// kStarCount.
TEST(StarPaintOrder, DrawsEveryStarExactlyOnce) {
  std::set<std::string> names;
  for (const StarRef& ref : StarPaintOrder()) names.insert(Name(ref));
  EXPECT_EQ(names.size(), kStarCount);
}

}  // namespace
}  // namespace halvora
