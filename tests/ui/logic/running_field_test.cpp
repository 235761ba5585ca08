// A running field: started as the window starts, its extent from its frame,
// its own stream. The wallpaper's, one an output, laid out as the field alone
// on a screen of the output's size.
#include "ui/logic/running_field.h"

#include <gtest/gtest.h>

namespace halvora {
namespace {

bool SameStars(const StarField& a, const StarField& b) {
  for (int i = 0; i < kLevel0StarCount; ++i) {
    const Star& x = a.Level0(i);
    const Star& y = b.Level0(i);
    if (x.Top != y.Top || x.Left != y.Left || x.Visible != y.Visible) return false;
  }
  for (Group g : kAllGroups) {
    for (int i = 0; i < kStarsPerGroup; ++i) {
      const Star& x = a.Level1(g, i);
      const Star& y = b.Level1(g, i);
      if (x.Top != y.Top || x.Left != y.Left || x.Visible != y.Visible) return false;
    }
  }
  return true;
}

TEST(RunningField, TheWholeOutputIsTheFrameLessALevel0Star) {
  // 96 logical pixels are an inch, 1440 twips.
  const RunningField output = FieldAlone(StartingValues{}, LogicalPixelsToTwips(1280, 720), 1);
  EXPECT_EQ(output.FrameSize(), (TwipsSize{19200.0, 10800.0}));
  EXPECT_EQ(output.Field().W(), 19200.0f - kLevel0StarSize);
  EXPECT_EQ(output.Field().H(), 10800.0f - kLevel0StarSize);
}

TEST(RunningField, StartsAsTheWindowStartsWithTheStartingValues) {
  StartingValues start;
  start.Give("hide-transients", 0);
  start.Give("decay-factor", 9);
  const RunningField output = FieldAlone(start, LogicalPixelsToTwips(640, 480), 1);
  EXPECT_EQ(output.Field().Params().L1_DecayFactor, 9);
  EXPECT_FALSE(output.Field().Params().L0_Hidden);
  // The level-0 colour follows the parameter; the stars are reset: hidden, at working size.
  for (int i = 0; i < kLevel0StarCount; ++i) {
    EXPECT_EQ(output.Field().Level0(i).FillColor, kGreen);
    EXPECT_FALSE(output.Field().Level0(i).Visible);
    EXPECT_EQ(output.Field().Level0(i).Width, kLevel0StarSize);
  }
}

// The window's start-up: the extent is taken while the level-0 stars still
// have their design size, before they shrink to their working size.
TEST(RunningField, TheWindowsStartTakesTheExtentAtTheDesignSize) {
  const RunningField running(StartingValues{}, TwipsSize{11175.0, 4335.0});
  EXPECT_EQ(running.FrameSize(), (TwipsSize{11175.0, 4335.0}));
  EXPECT_EQ(running.Field().W(), 11175.0f - kDesignStarSize);
  EXPECT_EQ(running.Field().H(), 4335.0f - kDesignStarSize);
  for (int i = 0; i < kLevel0StarCount; ++i) {
    EXPECT_FALSE(running.Field().Level0(i).Visible);
    EXPECT_EQ(running.Field().Level0(i).Width, kLevel0StarSize);
  }
}

TEST(RunningField, ANewSizeMovesTheExtentAndNoStar) {
  RunningField output = FieldAlone(StartingValues{}, LogicalPixelsToTwips(1280, 720), 1);
  for (int i = 0; i < 50; ++i) output.Tick();
  const StarField before = output.Field();
  output.Resize(LogicalPixelsToTwips(1920, 1080));
  EXPECT_EQ(output.Field().W(), 28800.0f - kLevel0StarSize);
  EXPECT_EQ(output.Field().H(), 16200.0f - kLevel0StarSize);
  EXPECT_TRUE(SameStars(before, output.Field()));
}

TEST(RunningField, FieldsMadeTogetherFollowStreamsOfTheirOwn) {
  RunningField first = FieldAlone(StartingValues{}, LogicalPixelsToTwips(1280, 720), 1);
  RunningField second = FieldAlone(StartingValues{}, LogicalPixelsToTwips(1280, 720), 2);
  for (int i = 0; i < 20; ++i) {
    first.Tick();
    second.Tick();
  }
  EXPECT_FALSE(SameStars(first.Field(), second.Field()));
}

}  // namespace
}  // namespace halvora
