// Starting values from the command line reach the field; those not given
// keep their defaults.
#include "ui/logic/starting_values.h"

#include <gtest/gtest.h>

namespace halvora {
namespace {

TEST(StartingValues, NoneGivenLeavesEveryDefault) {
  StarField field;
  field.ResetToDefaults();
  const StarField before = field;
  ApplyStartingParameters(StartingValues{}, field);
  EXPECT_EQ(field.Params().L1_Start_At_L0_CM, before.Params().L1_Start_At_L0_CM);
  EXPECT_EQ(field.Params().L0_to_L1_Dynamics, before.Params().L0_to_L1_Dynamics);
  EXPECT_EQ(field.Params().L0_Hidden, before.Params().L0_Hidden);
  EXPECT_EQ(field.Params().L1_DecayFactor, before.Params().L1_DecayFactor);
  EXPECT_EQ(field.Params().Mag0, before.Params().Mag0);
  for (Group g : kAllGroups) EXPECT_EQ(field.GroupOf(g).coefficient, Coefficient());
}

TEST(StartingValues, EachGivenValueIsSetAndCoefficientsStayNumbers) {
  StarField field;
  field.ResetToDefaults();
  StartingValues start;
  start.Give("start-at-centre", false);
  start.Give("dynamics", false);
  start.Give("hide-transients", false);
  start.Give("decay-factor", -7);
  start.Give("magnification", 2.5f);
  start.Give("coefficient-c", 0.25);
  ApplyStartingParameters(start, field);

  EXPECT_FALSE(field.Params().L1_Start_At_L0_CM);
  EXPECT_FALSE(field.Params().L0_to_L1_Dynamics);
  EXPECT_FALSE(field.Params().L0_Hidden);
  EXPECT_EQ(field.Params().L1_DecayFactor, -7);
  EXPECT_EQ(field.Params().Mag0, 2.5f);
  EXPECT_EQ(field.GroupOf(Group::C).coefficient.Number(), 0.25);
  // No typed text: the prompt writes the number in the user's own locale.
  EXPECT_FALSE(field.GroupOf(Group::C).coefficient.Typed());
  EXPECT_EQ(field.GroupOf(Group::B).coefficient, Coefficient());
}

}  // namespace
}  // namespace halvora
