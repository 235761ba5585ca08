// Level-1 drift toward the group's centre of mass, and the wrap back into
// the magnified field.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/star_field.h"
#include "tests/sim/field_setup.h"
#include "tests/sim/hex.h"
#include "tests/sim/scripted_random_source.h"

namespace halvora {
namespace {

class DriftTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartUp(field, 600.0f, 800.0f); }

  // Puts star i of group g at (top, left) with the given weight, and sets
  // the group's centre and count as the formation would have left them.
  Star& Prepare(Group g, int i, float top, float left, double weight, float cgy, float cgx, std::int16_t count) {
    StarGroup& grp = field.GroupOf(g);
    grp.CGY0 = cgy;
    grp.CGX0 = cgx;
    grp.count0 = count;
    grp.weight[static_cast<std::size_t>(i)] = weight;
    Star& star = field.Level1(g, i);
    star.Visible = true;
    star.Top = top;
    star.Left = left;
    return star;
  }

  StarField field;
};

// Colour B: 0.5 x 200 = 100, x 2 = 200, x 0.01 = 2.
TEST_F(DriftTest, WorkedExampleColourB) {
  Star& star = Prepare(Group::B, 4, 100.0f, 400.0f, 0.5, 300.0f, 200.0f, 2);
  field.DriftL1();
  EXPECT_EQ(star.Top, 102.0f);
  EXPECT_EQ(star.Left, 398.0f);
}

// Colours A..D: single difference, then weight, count, coefficient and the
// sum in double, each in that order. The second row tells the grouping
// weight x difference x (count x coefficient) apart from the right one.
TEST_F(DriftTest, ColoursAToDPullInDouble) {
  const struct {
    const char* name;
    float top, left, cgy, cgx;
    double weight;
    std::int16_t count;
    float new_top;  // worked out by hand
  } kCases[] = {
      {"weight 1/3, count 3", 11.174261f, 700.3f, 412.63223f, 123.456f, 1.0 / 3.0, 3, 0x1.e60afcp+3f},
      {"count x coefficient rounds apart from the product", 0x1.37810ap+3f, 700.3f, 0x1.19b008p+9f, 123.456f, 0.5, 7,
       0x1.d1ca74p+4f},
  };
  for (const auto& c : kCases) {
    for (Group g : {Group::A, Group::B, Group::C, Group::D}) {
      SCOPED_TRACE(::testing::Message() << c.name << ", group " << GroupIndex(g));
      SetUp();
      Star& star = Prepare(g, 0, c.top, c.left, c.weight, c.cgy, c.cgx, c.count);
      field.DriftL1();
      const float dt = c.cgy - c.top;
      const float dl = c.cgx - c.left;
      EXPECT_EQ(star.Top, static_cast<float>(c.top + c.weight * dt * c.count * 0.01)) << testing::Hex(star.Top);
      EXPECT_EQ(star.Top, c.new_top) << testing::Hex(star.Top);
      EXPECT_EQ(star.Left, static_cast<float>(c.left + c.weight * dl * c.count * 0.01)) << testing::Hex(star.Left);
    }
  }
}

// A share of exactly 1 (coefficient 1, count 3, weight 1/3). Colour B lands
// on the centre. Colour E rounds its weight to single and then: vertically
// (centre - Top) x weight once, horizontally the difference first and the
// product after it; each axis misses the centre by one unit in the last
// place, in opposite directions.
TEST_F(DriftTest, ColourEWorksInSingleAndColourBInDouble) {
  const float centre = 0x1.9ca1dap+8f;  // 412.63223266601562
  const float start = 0x1.65938cp+3f;   // 11.174261093139648
  const float weight_e = static_cast<float>(1.0 / 3.0);
  for (Group g : kAllGroups) {
    field.GroupOf(g).coefficient = Coefficient::FromText("1", 1.0);
  }
  Star& b = Prepare(Group::B, 2, start, start, 1.0 / 3.0, centre, centre, 3);
  Star& e = Prepare(Group::E, 2, start, start, weight_e, centre, centre, 3);
  field.SetFieldExtent(600.0f, 600.0f);
  field.DriftL1();

  // The difference has 29 significant bits, so its product with the 24-bit
  // weight is exact in double and rounding that to single rounds once.
  const float p1_top = static_cast<float>((static_cast<double>(centre) - start) * weight_e);
  const float p2_top = p1_top * 3;
  const float d_left = centre - start;
  const float p1_left = weight_e * d_left;
  const float p2_left = p1_left * 3;
  EXPECT_EQ(e.Top, static_cast<float>(start + p2_top * 1.0)) << testing::Hex(e.Top);
  EXPECT_EQ(e.Left, static_cast<float>(start + p2_left * 1.0)) << testing::Hex(e.Left);
  // Worked out by hand in exact arithmetic.
  EXPECT_EQ(e.Top, 0x1.9ca1d8p+8f);
  EXPECT_EQ(e.Left, 0x1.9ca1dcp+8f);
  EXPECT_EQ(b.Top, centre) << testing::Hex(b.Top);
  EXPECT_EQ(b.Left, centre) << testing::Hex(b.Left);
}

// (centre - Top) x weight for colour E is rounded to single once, from the
// exact product, even where the exact product needs more bits than a
// double has: centre 0x1.70d0b0p+8, Top 0x1.5ff0d0p-9, weight 1/3 in single.
// The difference has 41 significant bits; the exact product is
// 2214645185478918225 / 2^54, 81 / 2^54 above the midpoint between the
// singles 0x1.ebc000p+6 and 0x1.ebc002p+6, so it rounds up. Rounded to
// double first it would fall on the midpoint and then round to even, down.
TEST_F(DriftTest, ColourEVerticalProductIsRoundedOnceFromTheExactValue) {
  const float centre = 0x1.70d0b0p+8f;
  const float start = 0x1.5ff0d0p-9f;
  field.GroupOf(Group::E).coefficient = Coefficient::FromText("1", 1.0);
  Star& e = Prepare(Group::E, 0, start, 1.0f, static_cast<float>(1.0 / 3.0), centre, 1.0f, 1);
  field.DriftL1();
  // p1 = 0x1.ebc002p+6; p2 = p1 x 1; v = start + p2, rounded to single.
  EXPECT_EQ(e.Top, 0x1.ebc2c2p+6f) << "stored Top " << testing::Hex(e.Top);
  EXPECT_EQ(static_cast<float>(static_cast<double>(start) + 0x1.ebc002p+6), 0x1.ebc2c2p+6f);
}

TEST_F(DriftTest, ATypedCoefficientDrivesThePullAndKeepsItsText) {
  const std::string typed = " 0,02 ";
  field.GroupOf(Group::B).coefficient = Coefficient::FromText(typed, 0.02);
  Star& star = Prepare(Group::B, 4, 100.0f, 400.0f, 0.5, 300.0f, 200.0f, 2);
  field.DriftL1();
  EXPECT_EQ(star.Top, static_cast<float>(100.0 + 0.5 * 200.0f * 2 * 0.02));
  EXPECT_EQ(star.Top, 104.0f);
  EXPECT_EQ(star.Left, 396.0f);
  ASSERT_TRUE(field.GroupOf(Group::B).coefficient.Typed().has_value());
  EXPECT_EQ(*field.GroupOf(Group::B).coefficient.Typed(), typed);
  EXPECT_EQ(field.GroupOf(Group::B).coefficient.Number(), 0.02);
}

TEST_F(DriftTest, WrapAfterThePull) {
  const struct {
    const char* name;
    float mag0;
    double coefficient;
    float top, left;  // before
    float cgy, cgx;   // centre, weight 1, count 1
    float new_top, new_left;
  } kCases[] = {
      {"coefficient 0: no pull, Top at H wraps to 0", 1.0f, 0.0, 600.0f, 30.0f, 100.0f, 100.0f, 0.0f, 30.0f},
      {"coefficient 0: Left at W wraps, Top stays", 1.0f, 0.0, 30.0f, 800.0f, 100.0f, 100.0f, 30.0f, 0.0f},
      {"coefficient 0: below the field goes to H", 1.0f, 0.0, -10.0f, 30.0f, 100.0f, 100.0f, 600.0f, 30.0f},
      {"pull across the high bound: Left wraps, Top moves", 1.0f, 0.5, 100.0f, 780.0f, 300.0f, 820.0f, 200.0f, 0.0f},
      {"Mag0 0: everything to the middle", 0.0f, 0.01, 17.0f, 799.0f, 100.0f, 100.0f, 300.0f, 400.0f},
      {"Mag0 2: above the frame is inside", 2.0f, 0.5, -250.0f, -350.0f, 50.0f, 50.0f, -100.0f, -150.0f},
      {"Mag0 0.5: 450 wraps to 150", 0.5f, 0.0, 450.0f, 300.0f, 10.0f, 10.0f, 150.0f, 300.0f},
      {"Mag0 -1: to one bound or the other", -1.0f, 0.0, 300.0f, -5.0f, 10.0f, 10.0f, 600.0f, 0.0f},
      // 600 - 2^-14 pulled by 3 x 2^-16: just below H in double, so it stays,
      // and only then rounds up to H itself.
      {"just below H: compared in double, stored as H", 1.0f, 0x1.8p-15, 0x1.2bfffep+9f, 30.0f, 0x1.2c7ffep+9f, 100.0f,
       600.0f, 0x1.e00d2p+4f},
  };
  for (const auto& c : kCases) {
    for (Group g : kAllGroups) {
      SCOPED_TRACE(::testing::Message() << c.name << ", group " << GroupIndex(g));
      SetUp();
      field.Params().Mag0 = c.mag0;
      field.GroupOf(g).coefficient = Coefficient::FromText("x", c.coefficient);
      Star& star = Prepare(g, 9, c.top, c.left, 1.0, c.cgy, c.cgx, 1);
      field.DriftL1();
      EXPECT_EQ(star.Top, c.new_top);
      EXPECT_EQ(star.Left, c.new_left);
    }
  }
}

TEST_F(DriftTest, StarsThatMustNotMoveStayPut) {
  const struct {
    const char* name;
    bool dynamics;
    bool visible;
    float cgy, cgx;
  } kCases[] = {
      {"dynamics off", false, true, 300.0f, 300.0f},       {"hidden star", true, false, 300.0f, 300.0f},
      {"centre Left exactly 0", true, true, 300.0f, 0.0f}, {"centre Top exactly 0", true, true, 0.0f, 300.0f},
      {"centre Left -0", true, true, 300.0f, -0.0f},       {"centre Left negative", true, true, 300.0f, -5.0f},
      {"centre Top negative", true, true, -5.0f, 300.0f},
  };
  for (const auto& c : kCases) {
    for (Group g : kAllGroups) {
      SCOPED_TRACE(::testing::Message() << c.name << ", group " << GroupIndex(g));
      SetUp();
      field.Params().L0_to_L1_Dynamics = c.dynamics;
      // One star inside the field, one far outside it: neither is pulled
      // nor wrapped.
      Star& inside = Prepare(g, 1, 100.0f, 100.0f, 1.0, c.cgy, c.cgx, 5);
      Star& outside = Prepare(g, 2, 5000.0f, -7000.0f, 1.0, c.cgy, c.cgx, 5);
      inside.Visible = outside.Visible = c.visible;
      field.DriftL1();
      EXPECT_EQ(inside.Top, 100.0f);
      EXPECT_EQ(inside.Left, 100.0f);
      EXPECT_EQ(outside.Top, 5000.0f);
      EXPECT_EQ(outside.Left, -7000.0f);
    }
  }
}

}  // namespace
}  // namespace halvora

namespace halvora {
namespace {

// A magnification that the settings accept can still make a group's
// distances overflow single precision: the mass factor and the new star's
// weight are then NaN. The drift must not turn that into NaN coordinates.
TEST(DriftOverflow, ANanWeightLeavesTheStarInsideTheMagnifiedField) {
  StarField field;
  testing::StartUp(field, 14400.0f, 27000.0f);
  field.Params().Mag0 = 2e34f;
  field.Params().L1_DecayFactor = 0;

  std::vector<float> draws = {0.0f, 0.0f, 0.0f};
  draws.insert(draws.end(), 12, 0.5f);
  for (int group = 0; group < 2; ++group) {
    draws.push_back(0.0f);
    draws.insert(draws.end(), 4, 0.5f);
  }
  draws.insert(draws.end(), {0.15f, 0.6f, 0.6f});
  draws.insert(draws.end(), 22, 0.5f);
  testing::ScriptedRandomSource random(draws, 0.5f);
  field.Tick(random);
  field.Tick(random);

  ASSERT_TRUE(std::isnan(field.GroupOf(Group::A).weight[0])) << "the case this test is about";
  const Star& star = field.Level1(Group::A, 0);
  ASSERT_TRUE(star.Visible);
  const AxisBounds top = StarField::MagnifiedBounds(field.H(), field.Params().Mag0);
  const AxisBounds left = StarField::MagnifiedBounds(field.W(), field.Params().Mag0);
  EXPECT_EQ(star.Top, static_cast<float>(top.first));
  EXPECT_EQ(star.Left, static_cast<float>(left.first));
}

TEST(DriftOverflow, WrapSendsANonNumberToTheLowBound) {
  EXPECT_EQ(StarField::WrapToMagnifiedField(std::nan(""), 600.0f, 1.0f), 0.0);
  EXPECT_EQ(StarField::WrapToMagnifiedField(std::nan(""), 600.0f, 0.5f), 150.0);
}

}  // namespace
}  // namespace halvora
