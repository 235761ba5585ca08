// The window on a screen with two device pixels to a logical pixel: the
// layout stays in twips through the logical DPI, and the stars are drawn at
// the device resolution, their edges antialiased. Runs with QT_SCALE_FACTOR=2.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include "tests/ui/toolkit/gui_test_support.h"
#include "tests/ui/window/frame_drawn.h"
#include "ui/logic/window_layout.h"
#include "ui/toolkit/colors.h"
#include "ui/window/main_window.h"
#include "ui/window/star_frame.h"

namespace halvora {
namespace {

class HiDpi : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(halvora::testing::ShowActive(window_));
    ASSERT_EQ(window_.devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
  }
  frmHalvora window_;  // on the real (offscreen) screen
};

TEST_F(HiDpi, LayoutIsKeptInTwipsThroughTheLogicalDpi) {
  const ScreenMetrics screen = ReadPrimaryScreen();
  const WindowLayout layout = StartLayout(screen.size);
  EXPECT_EQ(window_.FrameTwips().height, layout.frame.height);
  EXPECT_EQ(window_.FrameTwips().width, layout.frame.width);
  EXPECT_EQ(window_.Field().H(), static_cast<float>(layout.frame.height - 495.0));
  EXPECT_EQ(window_.Field().W(), static_cast<float>(layout.frame.width - 495.0));
  EXPECT_EQ(window_.fraHalvora()->geometry(), screen.scale.ToPixels(layout.frame));
  EXPECT_EQ(window_.cmdFullScreen()->geometry(), screen.scale.ToPixels(layout.full_screen_button));
}

TEST_F(HiDpi, AStarIsDrawnAtDeviceResolutionWithAnAntialiasedEdge) {
  StarField& field = window_.Field();
  Star& star = field.Level1(Group::A, 0);
  const TwipsScale& scale = window_.Twips();
  star.Left = static_cast<float>(scale.XToTwips(40));
  star.Top = static_cast<float>(scale.YToTwips(40));
  star.Visible = true;
  window_.tmr0().Stop();
  EXPECT_TRUE(halvora::testing::DrawnAfter(*window_.fraHalvora(), [this] { window_.fraHalvora()->ModelChanged(); }));

  const QImage image = window_.fraHalvora()->grab().toImage();
  ASSERT_EQ(image.width(), 2 * window_.fraHalvora()->width()) << "device pixels";
  // Along the row through the circle's centre: solid blue inside, the
  // frame's colour outside. A quarter of the way down, where the edge
  // crosses pixels part way (at the centre it runs along a pixel's side), at
  // least one blended pixel at each edge.
  const int diameter = scale.XToPixels(star.Width) * 2;
  const auto count = [&](int row, int& blue, int& blended) {
    for (int x = 2 * 40 - 4; x < 2 * 40 + diameter + 4; ++x) {
      const QColor c = image.pixelColor(x, row);
      if (c == QColor(Qt::blue)) {
        ++blue;
      } else if (c != ActiveBorderColor(window_.fraHalvora()->palette())) {
        ++blended;
      }
    }
  };
  int blue = 0;
  int blended_at_centre = 0;
  count(2 * 40 + diameter / 2, blue, blended_at_centre);
  EXPECT_GE(blue, diameter - 4);
  int blue_at_quarter = 0;
  int blended = 0;
  count(2 * 40 + diameter / 4, blue_at_quarter, blended);
  EXPECT_GE(blended, 2);
}

}  // namespace
}  // namespace halvora
