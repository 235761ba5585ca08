// A shown window whose ticks and frame paints a test counts, and the check
// that what it shows is what a whole repaint makes.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include <QImage>
#include <QObject>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "tests/ui/toolkit/gui_test_support.h"
#include "tests/ui/toolkit/picture_difference.h"
#include "ui/window/main_window.h"
#include "ui/window/star_frame.h"

namespace halvora::testing {

// What the window shows now, from the screen, against a whole fresh
// rendering of it: the same pixels when no repaint left anything behind. The
// ticks stop first, and the last paint is given `settle_ms` to reach the
// screen. A frame the X server draws is compared with the frame as Qt's
// painter draws it, where the server's blending may round a colour channel
// of a star's edge one step the other way.
inline void ExpectShownPictureIsWhole(frmHalvora& window, int settle_ms) {
  window.tmr0().Stop();
  QTest::qWait(settle_ms);
  const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  QImage whole = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), whole.size());
  const StarFrame& frame = *window.fraHalvora();
  if (!frame.DrawnByServer()) {
    EXPECT_TRUE(shown == whole);
    return;
  }
  {
    QPainter painter(&whole);
    painter.drawImage(frame.geometry().topLeft(), frame.PaintedByQt());
  }
  EXPECT_LE(LargestChannelDifference(shown, whole), 1);
}

// A window on `screen` with its ticks and its frame's paints counted.
class WatchedWindow : public ::testing::Test {
 protected:
  explicit WatchedWindow(frmHalvora::ScreenSource screen = ReadPrimaryScreen) : window_(std::move(screen)) {
    // Every picture the frame sends out, whichever way it is drawn.
    QObject::connect(window_.fraHalvora(), &StarFrame::Drawn, [this] { ++frame_paints_; });
    QObject::connect(&window_, &frmHalvora::Ticked, [this] { ++ticks_; });
  }

  // Runs the event loop until `more` further ticks have run.
  bool RunTicks(int more) {
    const int until = ticks_ + more;
    return WaitUntil([&] { return ticks_ >= until; });
  }

  frmHalvora window_;
  // Pictures of the frame sent out (StarFrame::Drawn).
  int frame_paints_ = 0;
  int ticks_ = 0;
};

}  // namespace halvora::testing
