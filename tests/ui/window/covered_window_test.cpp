// On a real X server (CTest starts a virtual one): while another window covers
// the whole of Halvora's, the ticks go on and the frame is not painted; half
// covered, it is; uncovered, it shows the whole picture again.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include "tests/ui/toolkit/gui_test_support.h"
#include "tests/ui/window/watched_window.h"
#include "ui/window/main_window.h"

namespace halvora {
namespace {

using halvora::testing::ExpectShownPictureIsWhole;
using halvora::testing::ShowActive;
using halvora::testing::WaitUntil;

// The time the X server is given to show the last paint before a grab.
constexpr int kSettleMs = 100;

// The window sized to the X server's screen.
class CoveredWindow : public halvora::testing::WatchedWindow {};

TEST_F(CoveredWindow, FullyCoveredTheTicksGoOnAndTheFrameIsNotPainted) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  ASSERT_TRUE(ShowActive(window_));
  window_.tmr0().SetInterval(1);
  ASSERT_TRUE(RunTicks(50));

  // A plain window over the top half: the frame still shows below it.
  QWidget cover;
  cover.setWindowFlags(Qt::FramelessWindowHint);
  const QRect screen = window_.geometry();
  cover.setGeometry(screen.x(), screen.y(), screen.width(), screen.height() / 2);
  cover.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
  ASSERT_TRUE(RunTicks(50));
  frame_paints_ = 0;
  ASSERT_TRUE(RunTicks(300));
  EXPECT_GT(frame_paints_, 0);

  // Over all of it: nothing is painted while the ticks go on.
  cover.setGeometry(screen);
  ASSERT_TRUE(RunTicks(50));
  frame_paints_ = 0;
  ASSERT_TRUE(RunTicks(300));
  EXPECT_EQ(frame_paints_, 0);

  // Gone again: the frame catches up with every tick it missed.
  cover.hide();
  ASSERT_TRUE(WaitUntil([&] { return frame_paints_ > 0; }));
  ExpectShownPictureIsWhole(window_, kSettleMs);
}

}  // namespace
}  // namespace halvora
