// Level-1 formation: each group's centre of mass, its mass factor (seen
// through group A's weight and the number of decay draws), the weights of
// the other groups and where the new star is placed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "sim/star_field.h"
#include "tests/sim/field_setup.h"
#include "tests/sim/hex.h"
#include "tests/sim/scripted_random_source.h"

namespace halvora {
namespace {

struct Position {
  float top;
  float left;
};

class FormationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartUp(field, 600.0f, 800.0f);
    field.Params().L1_DecayFactor = 0;
  }

  // Shows the given level-0 stars of group g, starting at its element 1.
  void ShowGroup(Group g, const std::vector<Position>& stars) {
    int i = 1;
    for (const Position& p : stars) testing::ShowLevel0(field, FirstLevel0Of(g) + i++, p.top, p.left);
  }

  StarField field;
};

// Both sums round to single after every addition, in element order: 2^24 + 1
// rounds back to 2^24, so an axis whose first value is 2^24 loses the two
// ones that follow, while an axis that ends with 2^24 keeps them. Summed in
// double, both axes would give 0x1.555558p+22. Each row starts one axis big.
TEST_F(FormationTest, CentreOfMassSumsInSingleInElementOrderOverVisibleStars) {
  constexpr float kBig = 16777216.0f;  // 2^24
  const struct {
    const char* name;
    std::array<Position, 3> stars;  // shown as elements 1, 4 and 8
    float cgy, cgx;                 // worked out by hand
  } kCases[] = {
      {"Lefts 2^24, 1, 1; Tops 1, 1, 2^24",
       {{{1.0f, kBig}, {1.0f, 1.0f}, {kBig, 1.0f}}},
       0x1.555558p+22f,
       0x1.555556p+22f},
      {"Tops 2^24, 1, 1; Lefts 1, 1, 2^24",
       {{{kBig, 1.0f}, {1.0f, 1.0f}, {1.0f, kBig}}},
       0x1.555556p+22f,
       0x1.555558p+22f},
  };
  for (const auto& c : kCases) {
    for (Group g : kAllGroups) {
      SCOPED_TRACE(::testing::Message() << c.name << ", group " << GroupIndex(g));
      SetUp();
      const int first = FirstLevel0Of(g);
      testing::ShowLevel0(field, first + 1, c.stars[0].top, c.stars[0].left);
      testing::ShowLevel0(field, first + 4, c.stars[1].top, c.stars[1].left);
      testing::ShowLevel0(field, first + 6, 999.0f, 999.0f);
      field.Level0(first + 6).Visible = false;  // hidden: its place does not count
      testing::ShowLevel0(field, first + 8, c.stars[2].top, c.stars[2].left);

      testing::ScriptedRandomSource random({0.25f});
      testing::FormGroup(field, g, random);

      float sum_left = 0.0f;
      float sum_top = 0.0f;
      for (const Position& p : c.stars) {
        sum_left += p.left;
        sum_top += p.top;
      }
      ASSERT_EQ(sum_left / 3.0f, c.cgx);
      ASSERT_EQ(sum_top / 3.0f, c.cgy);
      EXPECT_EQ(field.GroupOf(g).count0, 3);
      EXPECT_EQ(field.GroupOf(g).CGX0, c.cgx) << testing::Hex(field.GroupOf(g).CGX0);
      EXPECT_EQ(field.GroupOf(g).CGY0, c.cgy) << testing::Hex(field.GroupOf(g).CGY0);
      // The new star (draw 0.25: star 2) goes to the centre, unshifted.
      const Star& born = field.Level1(g, 2);
      EXPECT_TRUE(born.Visible);
      EXPECT_EQ(born.Top, c.cgy);
      EXPECT_EQ(born.Left, c.cgx);
      EXPECT_EQ(random.Draws(), 1u);
    }
  }
}

struct MassCase {
  const char* name;
  std::vector<Position> stars;
  double mass_factor;  // worked out from the rules by hand or below
  int decay_draws;     // with decay factor 3: floor(3 - MassFactor), at least 0
};

// Group A's weight is 1 / (count x MassFactor); its decay makes
// floor(3 - MassFactor) draws with the default decay factor.
TEST_F(FormationTest, MassFactorOfGroupA) {
  // Both extremes copied from single distances 1 and 3: the spread is
  // formed in single precision, the ratio (1 + 3) / 3 in double.
  const double ratio_13 = (1.0 + 3.0) / 3.0;
  const float spread_13 = (3.0f - 1.0f) / 3.0f;
  // Distances 200.25 and 60; CGX + CGY = 35.125 - 35 = 0.125, so MinDist
  // starts at 12.5 (double) and no distance lies below it: the spread is
  // formed in double from a single MaxDist and the double MinDist.
  const double ratio_g = (200.25 + 60.0) / 200.25;
  const double spread_g = (200.25 - 12.5) / 200.25;
  // Tops 2^20 and 2000 - 2^20 put CGY0A at 1000, Lefts 0.5 and 0.1 put CGX0A
  // near 0.3. Both distances lie above 100 x |CGX0A + CGY0A|, so MinDist
  // keeps that start: the sum of the two singles rounds in single, its
  // product with 100 does not.
  const float cgx_r = (0.5f + 0.1f) / 2.0f;
  const double min_r = 100.0 * static_cast<double>(cgx_r + 1000.0f);
  const float d1_r = 1048576.5f;
  const float d2_r = 1046576.0f + 0.1f;
  const double ratio_r = (static_cast<double>(d1_r) + d2_r) / d1_r;
  const double spread_r = (d1_r - min_r) / d1_r;
  // Distances 100 and 102 from a centre whose coordinates add up to 1: the
  // distance 100 equals MinDist's start and does not replace it, so the
  // spread is formed in double.
  const double ratio_t = (100.0 + 102.0) / 102.0;
  const double spread_t = (102.0 - 100.0) / 102.0;

  const MassCase kCases[] = {
      {"every star at the origin: MaxDist becomes 1, ratio 0", {{0, 0}, {0, 0}, {0, 0}}, 1.0, 2},
      {"every star at one point: spread 0", {{100, 50}, {100, 50}, {100, 50}}, 1.0, 2},
      {"equal distances from different points", {{100, 0}, {0, 100}, {40, 60}}, 1.0, 2},
      {"one star", {{123.5f, 77.25f}}, 1.0, 2},
      {"CGX + CGY = 0: MinDist keeps its start 0", {{-100, 100}, {50, -50}}, 300.0 / 200.0 * 1.0, 1},
      {"distances 1, 2, 4", {{1, 0}, {0, 2}, {4, 0}}, 7.0 / 4.0 * (3.0 / 4.0), 1},
      {"both extremes copied: single spread", {{1, 0}, {3, 0}}, ratio_13 * static_cast<double>(spread_13), 2},
      {"MinDist keeps its double start", {{-100, 100.25f}, {30, -30}}, ratio_g * spread_g, 1},
      {"MinDist keeps a start whose sum rounds in single",
       {{1048576, 0.5f}, {2000 - 1048576, 0.1f}},
       ratio_r * spread_r,
       1},
      {"a distance equal to MinDist's start does not replace it", {{100, 0}, {-100, 2}}, ratio_t * spread_t, 2},
  };
  for (const MassCase& c : kCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field.Params().L1_DecayFactor = 3;
    ShowGroup(Group::A, c.stars);
    // Birth picks star 0; every decay draw picks star 9.
    testing::ScriptedRandomSource random({0.0f}, 0.95f);
    testing::FormGroup(field, Group::A, random);
    const auto count = static_cast<int>(c.stars.size());
    EXPECT_EQ(field.GroupOf(Group::A).weight[0], 1.0 / (count * c.mass_factor))
        << testing::Hex(field.GroupOf(Group::A).weight[0]);
    EXPECT_EQ(random.Draws(), static_cast<std::size_t>(1 + c.decay_draws));
  }

  // The precision of the spread and of MinDist's start shows in the bits of the
  // weight.
  EXPECT_NE(1.0 / (2 * ratio_13 * static_cast<double>(spread_13)), 1.0 / (2 * ratio_13 * (2.0 / 3.0)));
  EXPECT_NE(1.0 / (2 * ratio_g * spread_g), 1.0 / (2 * ratio_g * static_cast<double>((200.25f - 12.5f) / 200.25f)));
  const double min_double_sum = 100.0 * (static_cast<double>(cgx_r) + 1000.0);
  const double min_single_product = 100.0f * (cgx_r + 1000.0f);
  EXPECT_NE(1.0 / (2 * ratio_r * spread_r), 1.0 / (2 * ratio_r * ((d1_r - min_double_sum) / d1_r)));
  EXPECT_NE(1.0 / (2 * ratio_r * spread_r), 1.0 / (2 * ratio_r * ((d1_r - min_single_product) / d1_r)));
  EXPECT_NE(1.0 / (2 * ratio_t * spread_t), 1.0 / (2 * ratio_t * static_cast<double>((102.0f - 100.0f) / 102.0f)));
}

TEST_F(FormationTest, WeightsAreDoubleForAToDAndSingleForE) {
  for (Group g : kAllGroups) ShowGroup(g, {{10, 20}, {10, 20}, {10, 20}});  // MassFactor 1
  // Each birth picks star 6.
  testing::ScriptedRandomSource random({}, 0.6f);
  field.CountLevel0();
  field.ResetCentresOfMass();
  for (Group g : kAllGroups) field.FormAndDecayL1(g, random);

  const double third = 1.0 / 3.0;
  const double third_single = static_cast<float>(1.0 / 3.0);
  ASSERT_NE(third, third_single);
  EXPECT_EQ(field.GroupOf(Group::A).weight[6], 1.0 / (3 * 1.0));
  EXPECT_EQ(field.GroupOf(Group::B).weight[6], third);
  EXPECT_EQ(field.GroupOf(Group::C).weight[6], third);
  EXPECT_EQ(field.GroupOf(Group::D).weight[6], third);
  EXPECT_EQ(field.GroupOf(Group::E).weight[6], third_single);
  for (Group g : kAllGroups) {
    for (int i = 0; i < kStarsPerGroup; ++i) {
      if (i != 6) {
        EXPECT_EQ(field.GroupOf(g).weight[static_cast<std::size_t>(i)], 0.0) << GroupIndex(g) << " " << i;
      }
    }
  }
}

// Group A with a MassFactor other than 1: the count times MassFactor, then
// one over it; groups B..E ignore MassFactor.
TEST_F(FormationTest, OnlyGroupAsWeightHoldsTheMassFactor) {
  for (Group g : kAllGroups) ShowGroup(g, {{-100, 100}, {50, -50}});  // MassFactor 1.5
  testing::ScriptedRandomSource random({}, 0.0f);
  field.CountLevel0();
  field.ResetCentresOfMass();
  for (Group g : kAllGroups) field.FormAndDecayL1(g, random);
  EXPECT_EQ(field.GroupOf(Group::A).weight[0], 1.0 / (2 * 1.5));
  for (Group g : {Group::B, Group::C, Group::D, Group::E}) EXPECT_EQ(field.GroupOf(g).weight[0], 0.5) << GroupIndex(g);
}

TEST_F(FormationTest, RandomPlacementUsesTheUnmagnifiedField) {
  const float kLargestBelowOne = std::nextafter(1.0f, 0.0f);
  const struct {
    float mag0;
    float r_top;
    float r_left;
  } kCases[] = {
      {1.0f, 0.3f, 0.7f}, {2.0f, 0.3f, 0.7f}, {-1.0f, 0.0f, 0.5f}, {0.5f, kLargestBelowOne, kLargestBelowOne}};
  for (const auto& c : kCases) {
    for (Group g : {Group::A, Group::E}) {
      SCOPED_TRACE(::testing::Message() << "Mag0 " << c.mag0 << " r " << c.r_top << ", " << c.r_left << " group "
                                        << GroupIndex(g));
      SetUp();
      field.SetFieldExtent(13905.0f, 27505.0f);
      field.Params().Mag0 = c.mag0;
      field.Params().L1_Start_At_L0_CM = false;
      ShowGroup(g, {{5000, 6000}});
      testing::ScriptedRandomSource random({0.45f, c.r_top, c.r_left});
      testing::FormGroup(field, g, random);
      EXPECT_EQ(random.Draws(), 3u);
      const Star& born = field.Level1(g, 4);
      EXPECT_TRUE(born.Visible);
      EXPECT_EQ(born.Top, c.r_top * 13905.0f);
      EXPECT_EQ(born.Left, c.r_left * 27505.0f);
      EXPECT_LT(born.Top, 13905.0f);
      EXPECT_LT(born.Left, 27505.0f);
    }
  }
}

TEST_F(FormationTest, RebirthOfAVisibleStarMovesItAndOverwritesItsWeight) {
  Star& star = field.Level1(Group::C, 7);
  star.Visible = true;
  star.Top = 1.0f;
  star.Left = 2.0f;
  field.GroupOf(Group::C).weight[7] = 0.125;
  ShowGroup(Group::C, {{40, 60}, {80, 20}});
  testing::ScriptedRandomSource random({0.7001f});
  testing::FormGroup(field, Group::C, random);
  EXPECT_TRUE(star.Visible);
  EXPECT_EQ(star.Top, 60.0f);
  EXPECT_EQ(star.Left, 40.0f);
  EXPECT_EQ(field.GroupOf(Group::C).weight[7], 0.5);
}

}  // namespace
}  // namespace halvora
