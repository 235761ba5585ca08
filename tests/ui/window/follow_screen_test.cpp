// The window follows a change of the screen it lies on: a new size, a new
// resolution, a new primary screen. The layout it is in, the settings, the
// interval and the stars' places stay; the field takes the new extent as a
// full-screen toggle would.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "tests/named_cases.h"
#include "tests/ui/toolkit/gui_test_support.h"
#include "ui/logic/window_layout.h"
#include "ui/window/main_window.h"
#include "ui/window/star_frame.h"

namespace halvora {
namespace {

struct ScreenChangeCase {
  const char* name;
  ScreenMetrics before;
  ScreenMetrics after;
  bool full_screen;
};

HALVORA_PRINT_CASE_BY_NAME(ScreenChangeCase)

// A screen beside one of 1920 pixels, as a second monitor made primary.
ScreenMetrics OnTheRight(ScreenMetrics screen) {
  screen.origin = QPoint(1920, 0);
  return screen;
}

const ScreenChangeCase kScreenChanges[] = {
    {"ShrinksInTheNormalLayout", ScreenOfPixels(1920, 1080, 96), ScreenOfPixels(1280, 720, 96), false},
    {"ShrinksInFullScreen", ScreenOfPixels(1920, 1080, 96), ScreenOfPixels(1280, 720, 96), true},
    {"GrowsInTheNormalLayout", ScreenOfPixels(1366, 768, 96), ScreenOfPixels(2560, 1440, 96), false},
    {"NewResolutionInTheNormalLayout", ScreenOfPixels(1920, 1080, 96), ScreenOfPixels(1920, 1080, 144), false},
    {"NewResolutionInFullScreen", ScreenOfPixels(1920, 1080, 96), ScreenOfPixels(2880, 1620, 144), true},
    {"NewPrimaryOnTheRight", ScreenOfPixels(1920, 1080, 96), OnTheRight(ScreenOfPixels(1280, 1024, 96)), false},
    {"NewPrimaryOnTheRightInFullScreen", ScreenOfPixels(1920, 1080, 96), OnTheRight(ScreenOfPixels(1280, 1024, 96)),
     true},
};

class FollowScreen : public ::testing::TestWithParam<ScreenChangeCase> {};

TEST_P(FollowScreen, LayoutAndExtentFollowWhileSettingsAndStarsStay) {
  const ScreenChangeCase& c = GetParam();
  ScreenMetrics screen = c.before;
  frmHalvora window([&] { return screen; });
  if (c.full_screen) window.cmdFullScreen_Click();
  // Answers of the settings sequence and a star in flight.
  window.tmr0().SetInterval(250);
  window.lblInterval()->setText(QStringLiteral("Interval  =  250  ms"));
  window.Field().Params().Mag0 = 2.5f;
  window.Field().Params().L1_DecayFactor = 7;
  window.tmr0().Stop();
  Star& star = window.Field().Level1(Group::C, 3);
  star.Visible = true;
  star.Left = 1234.5f;
  star.Top = 678.25f;

  screen = c.after;
  window.FollowScreen();

  const TwipsScale& scale = c.after.scale;
  const WindowLayout layout = StartLayout(c.after.size);
  const TwipsRect frame = c.full_screen ? FullScreenFrame(c.after.size) : layout.frame;
  EXPECT_EQ(window.geometry(), scale.ToPixels(layout.window).translated(c.after.origin));
  EXPECT_EQ(window.cmdFullScreen()->geometry(), scale.ToPixels(layout.full_screen_button));
  EXPECT_EQ(window.cmdExit()->geometry(), scale.ToPixels(layout.exit_button));
  EXPECT_EQ(window.cmdSet_Refresh()->geometry(), scale.ToPixels(layout.refresh_button));
  EXPECT_EQ(window.lblInterval()->geometry(), scale.ToPixels(layout.interval_label));
  EXPECT_EQ(window.fraHalvora()->geometry(), scale.ToPixels(frame));
  EXPECT_EQ(window.FrameTwips(), frame);
  EXPECT_EQ(window.Twips().DpiX(), scale.DpiX());
  // As a full-screen toggle: less the level-0 stars' size since start-up.
  EXPECT_EQ(window.Field().H(), static_cast<float>(frame.height - 250.0));
  EXPECT_EQ(window.Field().W(), static_cast<float>(frame.width - 250.0));

  EXPECT_EQ(window.cmdFullScreen()->text(), QString::fromLatin1(c.full_screen ? "Close F&ull Screen" : "F&ull Screen"));
  EXPECT_EQ(window.fraHalvora()->Caption(), QString::fromLatin1(c.full_screen ? "" : "The Universe"));
  EXPECT_EQ(window.tmr0().Interval(), 250);
  EXPECT_EQ(window.lblInterval()->text(), QStringLiteral("Interval  =  250  ms"));
  EXPECT_EQ(window.Field().Params().Mag0, 2.5f);
  EXPECT_EQ(window.Field().Params().L1_DecayFactor, 7);
  EXPECT_TRUE(star.Visible);
  EXPECT_EQ(star.Left, 1234.5f);
  EXPECT_EQ(star.Top, 678.25f);
}

INSTANTIATE_TEST_SUITE_P(Changes, FollowScreen, ::testing::ValuesIn(kScreenChanges), halvora::testing::CaseName());

// After a change the toggle goes on working on the new screen.
TEST(FollowScreenThenToggle, FullScreenUsesTheNewScreen) {
  ScreenMetrics screen = ScreenOfPixels(1920, 1080, 96);
  frmHalvora window([&] { return screen; });
  screen = ScreenOfPixels(1280, 720, 96);
  window.FollowScreen();
  window.cmdFullScreen_Click();
  EXPECT_EQ(window.fraHalvora()->geometry(), QRect(0, 0, 1280, 720));
  window.cmdFullScreen_Click();
  EXPECT_EQ(window.fraHalvora()->geometry(), screen.scale.ToPixels(StartLayout(screen.size).frame));
}

}  // namespace
}  // namespace halvora
