// Starting values from the command line reach the field; those not given
// keep their defaults.
#include "ui/logic/starting_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/ui/logic/decimal_mark_format.h"

namespace halvora {
namespace {

TEST(StartingValues, NoneGivenLeavesEveryDefault) {
  StarField field;
  field.ResetToDefaults();
  const StarField before = field;
  ApplyStartingParameters(StartingValues{}, field);
  EXPECT_EQ(field.Params(), before.Params());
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

TEST(StartingValues, ANumberIsKeptAsItsRuleAcceptsItAndARefusedOneIsNotKept) {
  StartingValues start;
  start.Give("decay-factor", 32767.4);
  start.Give("magnification", 0.1);
  EXPECT_EQ(start.Given(kSettings[SettingIndex("decay-factor")]), 32767.0);
  EXPECT_EQ(start.Given(kSettings[SettingIndex("magnification")]), static_cast<double>(0.1f));
  EXPECT_THROW(start.Give("interval", 0.6), std::invalid_argument);
  EXPECT_THROW(start.Give("no-such-setting", 1), std::out_of_range);
  EXPECT_FALSE(start.Given(kSettings[SettingIndex("interval")]));
}

// Every surface that runs the timer reads the interval from here: whole
// milliseconds for the timer, the number as given for the label.
TEST(StartingValues, TheIntervalRunsRoundedWhileItsLabelShowsItAsGiven) {
  struct Case {
    std::optional<double> given;
    int runs_ms;
    std::string label;
  };
  const std::vector<Case> cases = {
      {std::nullopt, 100, "Interval  =  100  ms"},
      {1, 1, "Interval  =  1  ms"},
      {10.5, 10, "Interval  =  10,5  ms"},
      {11.5, 12, "Interval  =  11,5  ms"},
      {1.4, 1, "Interval  =  1,4  ms"},
      {65535, 65535, "Interval  =  65535  ms"},
  };
  testing::DecimalMarkFormat comma(',');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    StartingValues start;
    if (c.given) start.Give("interval", *c.given);
    EXPECT_EQ(start.IntervalMs(), c.runs_ms);
    EXPECT_EQ(start.IntervalLabel(comma), c.label);
  }
}

}  // namespace
}  // namespace halvora
