// The field alone, as screensaver mode shows it: the full-screen layout for a
// screen the size of the target window, without the controls, laid out afresh
// when that size changes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "tests/named_cases.h"
#include "tests/ui/toolkit/gui_test_support.h"
#include "ui/window/held_text_label.h"
#include "ui/window/main_window.h"
#include "ui/window/star_frame.h"

namespace halvora {
namespace {

struct SizeCase {
  const char* name;
  int width_px, height_px;
  double dpi;
};

HALVORA_PRINT_CASE_BY_NAME(SizeCase)

class FieldOnlyOfSize : public ::testing::TestWithParam<SizeCase> {};

// What the window's own full-screen toggle makes of the same screen.
TEST_P(FieldOnlyOfSize, IsTheFullScreenLayoutWithoutTheControls) {
  const SizeCase& c = GetParam();
  const ScreenMetrics screen = ScreenOfPixels(c.width_px, c.height_px, c.dpi);
  frmHalvora toggled([&] { return screen; });
  toggled.cmdFullScreen_Click();
  frmHalvora field_only([&] { return screen; });
  field_only.ShowFieldOnly();

  EXPECT_EQ(field_only.geometry(), QRect(0, 0, c.width_px, c.height_px));
  EXPECT_EQ(field_only.fraHalvora()->geometry(), toggled.fraHalvora()->geometry());
  EXPECT_EQ(field_only.fraHalvora()->geometry(), QRect(0, 0, c.width_px, c.height_px));
  EXPECT_EQ(field_only.FrameTwips(), toggled.FrameTwips());
  EXPECT_EQ(field_only.Field().H(), toggled.Field().H());
  EXPECT_EQ(field_only.Field().W(), toggled.Field().W());
  EXPECT_TRUE(field_only.fraHalvora()->Caption().isEmpty());
  for (QWidget* control :
       {static_cast<QWidget*>(field_only.cmdSet_Refresh()), static_cast<QWidget*>(field_only.cmdExit()),
        static_cast<QWidget*>(field_only.cmdFullScreen()), static_cast<QWidget*>(field_only.lblInterval()),
        static_cast<QWidget*>(field_only.lblCount())}) {
    EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FieldOnlyOfSize,
                         ::testing::Values(SizeCase{"FullHd96Dpi", 1920, 1080, 96},
                                           SizeCase{"SettingsPreview96Dpi", 320, 200, 96},
                                           SizeCase{"Laptop120Dpi", 1366, 768, 120}),
                         halvora::testing::CaseName());

TEST(FieldOnly, FollowsTheTargetWhenItsSizeChanges) {
  ScreenMetrics screen = ScreenOfPixels(320, 200, 96);
  frmHalvora window([&] { return screen; });
  window.ShowFieldOnly();
  for (int tick = 0; tick < 20; ++tick) window.tmr0_Timer();

  screen = ScreenOfPixels(1280, 1024, 96);
  window.FollowScreen();
  EXPECT_EQ(window.geometry(), QRect(0, 0, 1280, 1024));
  EXPECT_EQ(window.fraHalvora()->geometry(), QRect(0, 0, 1280, 1024));
  // 15 twips a pixel, less the size of a level-0 star.
  EXPECT_EQ(window.Field().H(), 1024 * 15 - 250);
  EXPECT_EQ(window.Field().W(), 1280 * 15 - 250);

  screen = ScreenOfPixels(640, 480, 96);
  window.FollowScreen();
  EXPECT_EQ(window.fraHalvora()->geometry(), QRect(0, 0, 640, 480));
  EXPECT_EQ(window.Field().H(), 480 * 15 - 250);
  EXPECT_EQ(window.Field().W(), 640 * 15 - 250);
  EXPECT_TRUE(window.cmdFullScreen()->isHidden());
}

}  // namespace
}  // namespace halvora
