// The frame rests while nobody can see the window and catches up when it is
// seen again; what it paints bit by bit is what a whole repaint shows.
#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "tests/ui/toolkit/gui_test_support.h"
#include "ui/window/main_window.h"
#include "ui/window/star_frame.h"

namespace halvora {
namespace {

using halvora::testing::FullHdScreen;
using halvora::testing::PaintCount;
using halvora::testing::ShowActive;
using halvora::testing::WaitUntil;

// What the window shows now, from its backing store, against a whole fresh
// rendering of it: the same pixels when no repaint left anything behind.
void ExpectShownPictureIsWhole(frmHalvora& window) {
  window.tmr0().Stop();
  QTest::qWait(50);
  const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage whole = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), whole.size());
  EXPECT_TRUE(shown == whole);
}

class Window : public ::testing::Test {
 protected:
  Window() : window_(FullHdScreen) {
    window_.fraHalvora()->installEventFilter(&frame_paints_);
    QObject::connect(&window_, &frmHalvora::Ticked, [this] { ++ticks_; });
  }

  // Runs the event loop until `more` further ticks have run.
  bool RunTicks(int more) {
    const int until = ticks_ + more;
    return WaitUntil([&] { return ticks_ >= until; });
  }

  frmHalvora window_;
  PaintCount frame_paints_;
  int ticks_ = 0;
};

TEST_F(Window, MinimisedTheTicksGoOnAndTheFrameIsNotPainted) {
  ASSERT_TRUE(ShowActive(window_));
  window_.tmr0().SetInterval(1);
  ASSERT_TRUE(RunTicks(50));
  window_.showMinimized();
  ASSERT_TRUE(RunTicks(50));  // the window system has had its say
  frame_paints_.paints = 0;
  ASSERT_TRUE(RunTicks(300));
  EXPECT_EQ(frame_paints_.paints, 0);

  window_.showNormal();
  ASSERT_TRUE(WaitUntil([&] { return frame_paints_.paints > 0; }));
  ExpectShownPictureIsWhole(window_);
}

TEST_F(Window, HiddenTheTicksGoOnAndTheFrameIsNotPainted) {
  ASSERT_TRUE(ShowActive(window_));
  window_.tmr0().SetInterval(1);
  window_.hide();
  ASSERT_TRUE(RunTicks(20));
  frame_paints_.paints = 0;
  ASSERT_TRUE(RunTicks(300));
  EXPECT_EQ(frame_paints_.paints, 0);
  ASSERT_TRUE(ShowActive(window_));
  ExpectShownPictureIsWhole(window_);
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
  ExpectShownPictureIsWhole(window_);

  window_.tmr0().SetInterval(20);
  window_.tmr0().Start();
  ASSERT_TRUE(RunTicks(40));
  ExpectShownPictureIsWhole(window_);

  QTest::mouseClick(window_.cmdFullScreen(), Qt::LeftButton);
  window_.tmr0().SetInterval(1);
  window_.tmr0().Start();
  ASSERT_TRUE(RunTicks(1000));
  ExpectShownPictureIsWhole(window_);
}

}  // namespace
}  // namespace halvora
