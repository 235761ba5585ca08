// On a real X server (CTest starts a virtual one): while another window covers
// the whole of Halvora's, the ticks go on and the frame is not painted; half
// covered, it is; uncovered, it shows the whole picture again.
#include <gtest/gtest.h>

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QObject>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "tests/ui/toolkit/gui_test_support.h"
#include "ui/window/main_window.h"
#include "ui/window/star_frame.h"

namespace halvora {
namespace {

using halvora::testing::PaintCount;
using halvora::testing::ShowActive;
using halvora::testing::WaitUntil;

TEST(CoveredWindow, FullyCoveredTheTicksGoOnAndTheFrameIsNotPainted) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  frmHalvora window;
  PaintCount frame_paints;
  window.fraHalvora()->installEventFilter(&frame_paints);
  int ticks = 0;
  QObject::connect(&window, &frmHalvora::Ticked, [&] { ++ticks; });
  const auto run_ticks = [&](int more) {
    const int until = ticks + more;
    return WaitUntil([&] { return ticks >= until; });
  };
  ASSERT_TRUE(ShowActive(window));
  window.tmr0().SetInterval(1);
  ASSERT_TRUE(run_ticks(50));

  // A plain window over the top half: the frame still shows below it.
  QWidget cover;
  cover.setWindowFlags(Qt::FramelessWindowHint);
  const QRect screen = window.geometry();
  cover.setGeometry(screen.x(), screen.y(), screen.width(), screen.height() / 2);
  cover.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
  ASSERT_TRUE(run_ticks(50));
  frame_paints.paints = 0;
  ASSERT_TRUE(run_ticks(300));
  EXPECT_GT(frame_paints.paints, 0);

  // Over all of it: nothing is painted while the ticks go on.
  cover.setGeometry(screen);
  ASSERT_TRUE(run_ticks(50));
  frame_paints.paints = 0;
  ASSERT_TRUE(run_ticks(300));
  EXPECT_EQ(frame_paints.paints, 0);

  // Gone again: the frame catches up with every tick it missed.
  cover.hide();
  ASSERT_TRUE(WaitUntil([&] { return frame_paints.paints > 0; }));
  window.tmr0().Stop();
  QTest::qWait(100);
  const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage whole = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), whole.size());
  EXPECT_TRUE(shown == whole);
}

}  // namespace
}  // namespace halvora
