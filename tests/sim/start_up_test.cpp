// The model as constructed, and as the window's start-up sequence leaves it.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "sim/star_field.h"
#include "tests/sim/field_setup.h"
#include "tests/sim/scripted_random_source.h"

namespace halvora {
namespace {

constexpr std::array<Color, kGroupCount> kGroupColors = {0x00FF0000, 0x000000FF, 0x0000FFFF, 0x000080FF, 0x00FF00FF};

void ExpectDefaultParameters(const StarField& field) {
  const Parameters& p = field.Params();
  EXPECT_TRUE(p.L1_Start_At_L0_CM);
  EXPECT_TRUE(p.L0_to_L1_Dynamics);
  EXPECT_EQ(p.Mag0, 1.0f);
  EXPECT_EQ(p.L1_DecayFactor, 3);
  EXPECT_TRUE(p.L0_Hidden);
  for (Group g : kAllGroups) {
    SCOPED_TRACE(GroupIndex(g));
    EXPECT_EQ(field.GroupOf(g).coefficient.Number(), 0.01);
    EXPECT_FALSE(field.GroupOf(g).coefficient.Typed().has_value());
  }
}

void ExpectLevel1Stars(const StarField& field) {
  for (Group g : kAllGroups) {
    for (int i = 0; i < kStarsPerGroup; ++i) {
      SCOPED_TRACE(::testing::Message() << "group " << GroupIndex(g) << " star " << i);
      const Star& s = field.Level1(g, i);
      EXPECT_FALSE(s.Visible);
      EXPECT_EQ(s.Width, 495.0f);
      EXPECT_EQ(s.Height, 495.0f);
      EXPECT_EQ(s.FillColor, kGroupColors[static_cast<std::size_t>(GroupIndex(g))]);
      EXPECT_EQ(s.BorderColor, s.FillColor);
    }
  }
}

void ExpectDerivedValuesCleared(const StarField& field) {
  for (Group g : kAllGroups) {
    SCOPED_TRACE(GroupIndex(g));
    const StarGroup& grp = field.GroupOf(g);
    EXPECT_EQ(grp.CGX0, 0.0f);
    EXPECT_EQ(grp.CGY0, 0.0f);
    EXPECT_EQ(grp.count0, 0);
    for (double w : grp.weight) EXPECT_EQ(w, 0.0);
  }
  EXPECT_EQ(field.Count1A(), 0);
}

// Every level-0 star hidden, `size` x `size`, outline and inside in `color`.
void ExpectHiddenLevel0Stars(const StarField& field, float size, Color color) {
  for (int e = 0; e < kLevel0StarCount; ++e) {
    SCOPED_TRACE(e);
    const Star& s = field.Level0(e);
    EXPECT_FALSE(s.Visible);
    EXPECT_EQ(s.Width, size);
    EXPECT_EQ(s.Height, size);
    EXPECT_EQ(s.FillColor, color);
    EXPECT_EQ(s.BorderColor, color);
  }
}

TEST(StartUp, ConstructionGivesDesignSizesColoursAndDefaults) {
  const StarField field;
  ExpectDefaultParameters(field);
  ExpectHiddenLevel0Stars(field, 495.0f, 0x0000FF00u);
  ExpectLevel1Stars(field);
  ExpectDerivedValuesCleared(field);
  EXPECT_EQ(field.H(), 0.0f);
  EXPECT_EQ(field.W(), 0.0f);
  EXPECT_TRUE(field.CountCaption().empty());
}

// A field that has run and been changed, then goes through start-up again:
// start-up must not depend on the field being fresh.
TEST(StartUp, StartUpSequenceHidesShrinksAndClearsEverything) {
  StarField field;
  testing::StartUp(field, 600.0f, 800.0f);
  testing::ScriptedRandomSource random({}, 0.55f);
  for (int k = 0; k < 5; ++k) field.Tick(random);
  field.Params() = Parameters{false, false, -2.0f, -7, false};
  for (Group g : kAllGroups) field.GroupOf(g).coefficient = Coefficient::FromText("0,5", 0.5);
  field.ApplyLevel0Color();

  testing::StartUp(field, 14400.0f - 495.0f, 28000.0f - 495.0f);

  ExpectDefaultParameters(field);
  ExpectHiddenLevel0Stars(field, 250.0f, 0x8000000Au);
  ExpectLevel1Stars(field);
  ExpectDerivedValuesCleared(field);
  EXPECT_EQ(field.H(), 13905.0f);
  EXPECT_EQ(field.W(), 27505.0f);
}

TEST(StartUp, ResetToDefaultsChangesOnlyTheParameters) {
  StarField field;
  field.SetFieldExtent(600.0f, 800.0f);
  field.Level0(7).Visible = true;
  field.Level0(7).Top = 12.5f;
  field.Level1(Group::C, 3).Visible = true;
  field.GroupOf(Group::D).weight[2] = 0.25;
  field.GroupOf(Group::B).CGX0 = 42.0f;
  field.Params() = Parameters{false, false, 0.5f, 32767, false};
  field.GroupOf(Group::E).coefficient = Coefficient::FromText("1e-3", 0.001);

  field.ResetToDefaults();

  ExpectDefaultParameters(field);
  EXPECT_TRUE(field.Level0(7).Visible);
  EXPECT_EQ(field.Level0(7).Top, 12.5f);
  EXPECT_EQ(field.Level0(7).FillColor, 0x0000FF00u);
  EXPECT_TRUE(field.Level1(Group::C, 3).Visible);
  EXPECT_EQ(field.GroupOf(Group::D).weight[2], 0.25);
  EXPECT_EQ(field.GroupOf(Group::B).CGX0, 42.0f);
  EXPECT_EQ(field.H(), 600.0f);
  EXPECT_EQ(field.W(), 800.0f);
}

TEST(StartUp, Level0ColourFollowsL0HiddenForVisibleAndHiddenStarsAlike) {
  StarField field;
  field.Level0(0).Visible = true;
  field.Level0(49).Visible = true;
  const struct {
    bool hidden;
    Color expected;
  } kCases[] = {{false, 0x0000FF00u}, {true, 0x8000000Au}, {false, 0x0000FF00u}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.hidden);
    field.Params().L0_Hidden = c.hidden;
    field.ApplyLevel0Color();
    for (int e = 0; e < kLevel0StarCount; ++e) {
      EXPECT_EQ(field.Level0(e).FillColor, c.expected) << e;
      EXPECT_EQ(field.Level0(e).BorderColor, c.expected) << e;
    }
    EXPECT_EQ(field.Level1(Group::A, 0).FillColor, 0x00FF0000u);
  }
}

TEST(StartUp, SetFieldExtentMovesNoStar) {
  StarField field;
  testing::StartUp(field, 6000.0f, 8000.0f);
  testing::ShowLevel0(field, 12, 5000.0f, 7000.0f);
  field.Level1(Group::A, 4).Visible = true;
  field.Level1(Group::A, 4).Top = 5500.0f;
  field.Level1(Group::A, 4).Left = 7900.0f;

  field.SetFieldExtent(600.0f, 800.0f);

  EXPECT_EQ(field.H(), 600.0f);
  EXPECT_EQ(field.W(), 800.0f);
  EXPECT_EQ(field.Level0(12).Top, 5000.0f);
  EXPECT_EQ(field.Level0(12).Left, 7000.0f);
  EXPECT_EQ(field.Level1(Group::A, 4).Top, 5500.0f);
  EXPECT_EQ(field.Level1(Group::A, 4).Left, 7900.0f);
}

// Element 37 is star 7 of group D, element 40 the first of group E.
TEST(StartUp, Level0StarsCountTowardTheirBlockOfTen) {
  StarField field;
  testing::StartUp(field, 600.0f, 800.0f);
  for (int e : {0, 9, 10, 37, 39, 40, 49}) testing::ShowLevel0(field, e, 1.0f, 1.0f);
  field.CountLevel0();
  const std::array<int, kGroupCount> expected = {2, 1, 0, 2, 2};
  for (Group g : kAllGroups)
    EXPECT_EQ(field.GroupOf(g).count0, expected[static_cast<std::size_t>(GroupIndex(g))]) << GroupIndex(g);
}

}  // namespace
}  // namespace halvora
