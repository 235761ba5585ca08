// The frame rests while nobody can see the window and catches up when it is
// seen again; what it paints bit by bit is what a whole repaint shows.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "tests/ui/toolkit/gui_test_support.h"
#include "tests/ui/window/watched_window.h"
#include "ui/window/main_window.h"

namespace halvora {
namespace {

using halvora::testing::ExpectShownPictureIsWhole;
using halvora::testing::FullHdScreen;
using halvora::testing::ShowActive;
using halvora::testing::WaitUntil;

// The time the last paint is given to reach the backing store before a grab.
constexpr int kSettleMs = 50;

// The window on a 1920 x 1080 screen.
class Window : public halvora::testing::WatchedWindow {
 protected:
  Window() : WatchedWindow(FullHdScreen) {}
};

TEST_F(Window, MinimisedTheTicksGoOnAndTheFrameIsNotPainted) {
  ASSERT_TRUE(ShowActive(window_));
  window_.tmr0().SetInterval(1);
  ASSERT_TRUE(RunTicks(50));
  window_.showMinimized();
  ASSERT_TRUE(RunTicks(50));  // the window system has had its say
  frame_paints_ = 0;
  ASSERT_TRUE(RunTicks(300));
  EXPECT_EQ(frame_paints_, 0);

  window_.showNormal();
  ASSERT_TRUE(WaitUntil([&] { return frame_paints_ > 0; }));
  ExpectShownPictureIsWhole(window_, kSettleMs);
}

TEST_F(Window, HiddenTheTicksGoOnAndTheFrameIsNotPainted) {
  ASSERT_TRUE(ShowActive(window_));
  window_.tmr0().SetInterval(1);
  window_.hide();
  ASSERT_TRUE(RunTicks(20));
  frame_paints_ = 0;
  ASSERT_TRUE(RunTicks(300));
  EXPECT_EQ(frame_paints_, 0);
  ASSERT_TRUE(ShowActive(window_));
  ExpectShownPictureIsWhole(window_, kSettleMs);
}

// Hundreds of repaints of moving, appearing and vanishing stars leave the
// same picture a whole repaint makes, in both layouts and at the extremes of
// the interval.
TEST_F(Window, PaintedBoxByBoxThePictureIsTheWholePicture) {
  window_.Field().Params().L0_Hidden = false;  // level-0 stars green, so they count too
  window_.Field().ApplyLevel0Color();
  ASSERT_TRUE(ShowActive(window_));
  window_.tmr0().SetInterval(1);
  ASSERT_TRUE(RunTicks(2000));
  ExpectShownPictureIsWhole(window_, kSettleMs);

  window_.tmr0().SetInterval(20);
  window_.tmr0().Start();
  ASSERT_TRUE(RunTicks(40));
  ExpectShownPictureIsWhole(window_, kSettleMs);

  QTest::mouseClick(window_.cmdFullScreen(), Qt::LeftButton);
  window_.tmr0().SetInterval(1);
  window_.tmr0().Start();
  ASSERT_TRUE(RunTicks(1000));
  ExpectShownPictureIsWhole(window_, kSettleMs);
}

}  // namespace
}  // namespace halvora
