// Level-0 spawn: which star a draw picks and where it appears.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sim/star_field.h"
#include "tests/sim/field_setup.h"
#include "tests/sim/hex.h"
#include "tests/sim/scripted_random_source.h"

namespace halvora {
namespace {

// position(r, E): a = r * Mag0 and p = E * a in single, c and q in double,
// then p - q rounded to single.
float ExpectedPosition(float r, float extent, float mag0) {
  const float a = r * mag0;
  const float p = extent * a;
  const double c = (static_cast<double>(mag0) - 1.0) * 0.5;
  const double q = static_cast<double>(extent) * c;
  return static_cast<float>(static_cast<double>(p) - q);
}

const float kLargestBelowOne = std::nextafter(1.0f, 0.0f);

struct SpawnCase {
  const char* name;
  float h, w, mag0, r_top, r_left;
  float top, left;  // expected
};

TEST(Spawn, PositionsInTheMagnifiedField) {
  const SpawnCase kCases[] = {
      {"Mag0 1, draw 0: the origin", 600, 800, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
      {"Mag0 1, draw 0.5: the middle", 600, 800, 1.0f, 0.5f, 0.5f, 300.0f, 400.0f},
      {"Mag0 1: r times the extent", 13905, 27505, 1.0f, 0.3f, 0.7f, 0.3f * 13905.0f, 0.7f * 27505.0f},
      {"Mag0 1: largest draw stays below the extent", 600, 800, 1.0f, kLargestBelowOne, kLargestBelowOne,
       ExpectedPosition(kLargestBelowOne, 600, 1.0f), ExpectedPosition(kLargestBelowOne, 800, 1.0f)},
      {"Mag0 0: the middle whatever the draw", 600, 800, 0.0f, 0.9f, 0.1f, 300.0f, 400.0f},
      {"Mag0 0: odd extent", 13905, 27505, 0.0f, 0.25f, kLargestBelowOne, 6952.5f, 13752.5f},
      {"Mag0 2, draw 0: the far corner above and left", 600, 800, 2.0f, 0.0f, 0.0f, -300.0f, -400.0f},
      {"Mag0 2, draw 0.5: the middle", 600, 800, 2.0f, 0.5f, 0.5f, 300.0f, 400.0f},
      {"Mag0 -1: draw 0 at the far bound", 600, 800, -1.0f, 0.0f, 0.25f, 600.0f, 600.0f},
      // r * Mag0 = 0.75 exactly in single, so p and q cancel to 0; exact
      // arithmetic would give 4.1e-4.
      {"Mag0 2.5: single product cancels exactly", 13905, 27505, 2.5f, 0.3f, 0.3f, 0.0f,
       ExpectedPosition(0.3f, 27505, 2.5f)},
      {"Mag0 1.1: rounding of a and p", 13905, 27505, 1.1f, 0.123f, 0.999f, ExpectedPosition(0.123f, 13905, 1.1f),
       ExpectedPosition(0.999f, 27505, 1.1f)},
  };
  for (const SpawnCase& c : kCases) {
    SCOPED_TRACE(c.name);
    StarField field;
    testing::StartUp(field, c.h, c.w);
    field.Params().Mag0 = c.mag0;
    // Group A picks element 4; the other groups draw 0 throughout.
    testing::ScriptedRandomSource random({0.4f, c.r_top, c.r_left});
    field.SpawnLevel0(random);
    EXPECT_EQ(random.Draws(), 15u);
    const Star& s = field.Level0(4);
    EXPECT_TRUE(s.Visible);
    EXPECT_EQ(s.Top, c.top) << testing::Hex(s.Top);
    EXPECT_EQ(s.Left, c.left) << testing::Hex(s.Left);
  }
  // The 1.1 case differs from the exactly rounded formula.
  EXPECT_EQ(ExpectedPosition(0.123f, 13905, 1.1f), 0x1.28862ep+10f);
}

TEST(Spawn, DrawPicksElementByFloorOfTenTimesDrawInDouble) {
  const struct {
    float r;
    int element;
  } kCases[] = {
      {0.0f, 0},
      {0.5f, 5},
      {0.75f, 7},
      {kLargestBelowOne, 9},
      // 0.7f is 0.69999998..: ten times it is 6.9999998 in double, while a
      // single-precision product would round up to 7.
      {0.7f, 6},
      {0.9f, 8},
      {0.3f, 3},
  };
  for (const auto& c : kCases) {
    for (Group g : kAllGroups) {
      SCOPED_TRACE(::testing::Message() << "r " << c.r << " group " << GroupIndex(g));
      StarField field;
      testing::StartUp(field, 600, 800);
      std::vector<float> script(15, 0.0f);
      script[static_cast<std::size_t>(3 * GroupIndex(g))] = c.r;
      // The other groups draw 0 and pick their first star; pick group g's
      // element among its ten stars.
      testing::ScriptedRandomSource random(script);
      field.SpawnLevel0(random);
      for (int i = 0; i < kStarsPerGroup; ++i) {
        EXPECT_EQ(field.Level0(FirstLevel0Of(g) + i).Visible, i == c.element) << "star " << i;
      }
    }
  }
  // Element 37 is star 7 of group D.
  StarField field;
  testing::ScriptedRandomSource random({0, 0, 0, 0, 0, 0, 0, 0, 0, 0.75f, 0, 0, 0, 0, 0});
  field.SpawnLevel0(random);
  EXPECT_TRUE(field.Level0(37).Visible);
}

TEST(Spawn, PickingAVisibleStarMovesItAndAddsNothingToTheCount) {
  StarField field;
  testing::StartUp(field, 600, 800);
  testing::ShowLevel0(field, 3, 10.0f, 20.0f);
  testing::ShowLevel0(field, 5, 30.0f, 40.0f);
  testing::ScriptedRandomSource random({0.3f, 0.5f, 0.25f});
  field.SpawnLevel0(random);
  field.CountLevel0();
  EXPECT_TRUE(field.Level0(3).Visible);
  EXPECT_EQ(field.Level0(3).Top, 300.0f);
  EXPECT_EQ(field.Level0(3).Left, 200.0f);
  EXPECT_EQ(field.Level0(5).Top, 30.0f);
  EXPECT_EQ(field.GroupOf(Group::A).count0, 2);
}

TEST(Spawn, ExpiryHidesThePickedStarAndLeavesItsPlace) {
  StarField field;
  testing::StartUp(field, 600, 800);
  testing::ShowLevel0(field, 2, 10.0f, 20.0f);
  testing::ShowLevel0(field, 12, 30.0f, 40.0f);
  testing::ShowLevel0(field, 44, 50.0f, 60.0f);
  // A picks 2 (visible), B picks 15 (hidden), C..E pick hidden stars.
  testing::ScriptedRandomSource random({0.2f, 0.5f, 0.0f, 0.0f, 0.0f});
  field.ExpireLevel0(random);
  EXPECT_EQ(random.Draws(), 5u);
  EXPECT_FALSE(field.Level0(2).Visible);
  EXPECT_EQ(field.Level0(2).Top, 10.0f);
  EXPECT_EQ(field.Level0(2).Left, 20.0f);
  EXPECT_TRUE(field.Level0(12).Visible);
  EXPECT_FALSE(field.Level0(15).Visible);
  EXPECT_TRUE(field.Level0(44).Visible);
}

}  // namespace
}  // namespace halvora
