// Level-1 decay: floor(L1_DecayFactor - MassFactor) draws, each hiding one
// star of the group's own colour.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "sim/star_field.h"
#include "tests/sim/field_setup.h"
#include "tests/sim/scripted_random_source.h"

namespace halvora {
namespace {

class DecayTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartUp(field, 600.0f, 800.0f); }
  StarField field;
};

TEST_F(DecayTest, DrawsFollowTheFloorOfFactorMinusMassFactor) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    std::int16_t decay_factor;
    float top;  // of the group's one level-0 star
    int decay_draws;
  } kCases[] = {
      // One star at a finite place: MassFactor 1.
      {-32768, 10.0f, 0},
      {-1, 10.0f, 0},
      {0, 10.0f, 0},
      {1, 10.0f, 0},
      {2, 10.0f, 1},
      {3, 10.0f, 2},
      {1000, 10.0f, 999},
      {32767, 10.0f, 32766},
      // A star at infinity makes the ratio inf / inf: MassFactor is NaN and
      // nothing decays, whatever the factor.
      {32767, kInf, 0},
      {3, kInf, 0},
  };
  for (const auto& c : kCases) {
    for (Group g : {Group::A, Group::D}) {
      SCOPED_TRACE(::testing::Message() << "decay factor " << c.decay_factor << " Top " << c.top << " group "
                                        << GroupIndex(g));
      SetUp();
      field.Params().L1_DecayFactor = c.decay_factor;
      testing::ShowLevel0(field, FirstLevel0Of(g) + 3, c.top, 20.0f);
      testing::ScriptedRandomSource random({}, 0.5f);
      testing::FormGroup(field, g, random);
      EXPECT_EQ(random.Draws(), static_cast<std::size_t>(1 + c.decay_draws));
      // The birth and every decay draw picked star 5: hidden again, unless
      // nothing decayed.
      EXPECT_EQ(field.Level1(g, 5).Visible, c.decay_draws == 0);
    }
  }
}

TEST_F(DecayTest, HidesDrawnStarsOfItsOwnColourOnly) {
  for (int i : {2, 5, 8}) field.Level1(Group::B, i).Visible = true;
  field.Level1(Group::A, 5).Visible = true;
  field.Level1(Group::C, 3).Visible = true;
  field.Params().L1_DecayFactor = 4;  // one star, MassFactor 1: three draws
  testing::ShowLevel0(field, 14, 10.0f, 20.0f);
  // Birth: star 3; decay: star 3 (just born), then star 5 twice.
  testing::ScriptedRandomSource random({0.3f, 0.3f, 0.5f, 0.5f});
  testing::FormGroup(field, Group::B, random);

  EXPECT_EQ(random.Draws(), 4u);
  EXPECT_FALSE(field.Level1(Group::B, 3).Visible);
  EXPECT_FALSE(field.Level1(Group::B, 5).Visible);
  EXPECT_TRUE(field.Level1(Group::B, 2).Visible);
  EXPECT_TRUE(field.Level1(Group::B, 8).Visible);
  EXPECT_TRUE(field.Level1(Group::A, 5).Visible);
  EXPECT_TRUE(field.Level1(Group::C, 3).Visible);
  // Hiding leaves the weight that the birth gave.
  EXPECT_EQ(field.GroupOf(Group::B).weight[3], 1.0);
}

}  // namespace
}  // namespace halvora
