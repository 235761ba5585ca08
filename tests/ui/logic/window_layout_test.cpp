// The start-up and full-screen layouts in exact twips, before any snapping.
#include "ui/logic/window_layout.h"

#include <gtest/gtest.h>

#include "tests/named_cases.h"

namespace halvora {
namespace {

// A screen size in twips, with the name the test case prints under.
struct ScreenCase {
  const char* name;
  TwipsSize screen;
};

HALVORA_PRINT_CASE_BY_NAME(ScreenCase)

class LayoutOnScreen : public ::testing::TestWithParam<ScreenCase> {};

// Buttons are 1455 by 495, with 100 twips of margin to the edges and between them. On 28800 by
// 16200 the full-screen button sits at x 27245, the exit button at 25690 and the refresh button at
// 24135, all at y 15605.
TEST_P(LayoutOnScreen, ButtonsSitRightAlignedAlongTheBottomEdge) {
  const auto [sw, sh] = GetParam().screen;
  const WindowLayout layout = StartLayout(GetParam().screen);
  EXPECT_EQ(layout.window, (TwipsRect{0, 0, sw, sh}));
  EXPECT_EQ(layout.full_screen_button, (TwipsRect{sw - 100 - 1455, sh - 100 - 495, 1455, 495}));
  EXPECT_EQ(layout.exit_button, (TwipsRect{sw - 200 - 2 * 1455, sh - 100 - 495, 1455, 495}));
  EXPECT_EQ(layout.refresh_button, (TwipsRect{sw - 300 - 3 * 1455, sh - 100 - 495, 1455, 495}));
}

// The frame leaves 300 twips plus a button's height below it, so on 16200 it is 15405 tall. The
// label starts 110 below the buttons' top, at y 15715.
TEST_P(LayoutOnScreen, FrameFillsTheRestAndTheIntervalTextSitsBottomLeft) {
  const auto [sw, sh] = GetParam().screen;
  const WindowLayout layout = StartLayout(GetParam().screen);
  EXPECT_EQ(layout.frame, (TwipsRect{100, 100, sw - 200, sh - 300 - 495}));
  EXPECT_EQ(layout.interval_label, (TwipsRect{100, sh - 100 - 495 + 110, 2520, 345}));
}

// Given the button height of 495, the normal frame must equal the start layout's frame.
TEST_P(LayoutOnScreen, FullScreenFrameCoversTheScreenAndNormalFrameComesBack) {
  const auto [sw, sh] = GetParam().screen;
  EXPECT_EQ(FullScreenFrame(GetParam().screen), (TwipsRect{0, 0, sw, sh}));
  EXPECT_EQ(NormalFrame(GetParam().screen, 495), StartLayout(GetParam().screen).frame);
}

// The fractional case checks that sizes such as 20480.4 keep their fraction through the layout's
// arithmetic.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutOnScreen,
                         ::testing::Values(ScreenCase{"FullHd96Dpi", {28800, 16200}},
                                           ScreenCase{"Laptop120Dpi", {16392, 9216}},
                                           ScreenCase{"FractionalTwips", {20480.4, 11520.6}}),
                         halvora::testing::CaseName());

}  // namespace
}  // namespace halvora
