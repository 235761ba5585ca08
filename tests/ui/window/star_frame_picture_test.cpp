// What the star frame shows: stars with known places and colours, grabbed
// to an image and read back pixel by pixel.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QTest>

#include "tests/named_cases.h"
#include "tests/ui/toolkit/gui_test_support.h"
#include "tests/ui/window/frame_drawn.h"
#include "ui/toolkit/colors.h"
#include "ui/window/star_frame.h"

namespace halvora {
namespace {

// 96 DPI: 15 twips a pixel, a level-1 star 33 px across, a level-0 star 17.
constexpr double kTwipsPerPixel = 15.0;
const QPoint kFrameAt(50, 40);
const QSize kFrameSize(300, 200);
const QColor kOutside(1, 2, 3);  // the surface around the frame

class FramePicture : public ::testing::Test {
 protected:
  FramePicture() : frame_(field_, TwipsScale(96), &surface_) {
    QPalette around = surface_.palette();
    around.setColor(QPalette::Base, kOutside);
    surface_.setPalette(around);
    surface_.setBackgroundRole(QPalette::Base);
    surface_.setAutoFillBackground(true);
    surface_.resize(kFrameAt.x() * 2 + kFrameSize.width(), kFrameAt.y() * 2 + kFrameSize.height());
    frame_.setAutoFillBackground(false);
    frame_.setGeometry(QRect(kFrameAt, kFrameSize));
    field_.ApplyLevel0Color();  // L0_Hidden: level-0 stars take the background
  }

  // Places and shows a star with its box's top-left at (x, y) frame pixels.
  static void Show(Star& star, int x, int y) {
    star.Left = static_cast<float>(x * kTwipsPerPixel);
    star.Top = static_cast<float>(y * kTwipsPerPixel);
    star.Visible = true;
  }

  // The picture once the frame has caught up with the model: the frame is
  // never shown, and the grab draws it.
  QImage Picture() {
    QImage image;
    EXPECT_TRUE(halvora::testing::DrawnAfter(frame_, [&] {
      frame_.ModelChanged();
      image = surface_.grab().toImage();
    }));
    return image;
  }

  static QColor At(const QImage& image, int frame_x, int frame_y) {
    return image.pixelColor(kFrameAt.x() + frame_x, kFrameAt.y() + frame_y);
  }

  QColor Background() const { return ActiveBorderColor(frame_.palette()); }

  StarField field_;
  QWidget surface_;
  StarFrame frame_;
};

TEST_F(FramePicture, LevelOneStarsShowTheirExactColours) {
  const int x[kGroupCount] = {10, 60, 110, 160, 210};
  for (Group g : kAllGroups) Show(field_.Level1(g, 0), x[GroupIndex(g)], 100);
  const QImage picture = Picture();
  const QColor expected[kGroupCount] = {Qt::blue, Qt::red, Qt::yellow, QColor(255, 128, 0), Qt::magenta};
  for (Group g : kAllGroups) {
    const int i = GroupIndex(g);
    EXPECT_EQ(At(picture, x[i] + 16, 116), expected[i]) << "group " << i;
    EXPECT_EQ(At(picture, x[i] + 16, 100 + 40), Background()) << "below group " << i;
  }
}

TEST_F(FramePicture, HiddenAndBackgroundColouredLevelZeroStarsCannotBeSeen) {
  Show(field_.Level0(0), 40, 60);  // active border, like the frame
  Star& hidden_green = field_.Level0(1);
  hidden_green.SetColor(kGreen);
  Show(hidden_green, 100, 60);
  hidden_green.Visible = false;
  Star& green = field_.Level0(2);
  green.SetColor(kGreen);
  Show(green, 160, 60);
  const QImage picture = Picture();
  EXPECT_EQ(Background(), frame_.palette().color(QPalette::Active, QPalette::Window));
  for (int dx : {2, 8, 14}) EXPECT_EQ(At(picture, 40 + dx, 68), Background()) << dx;
  EXPECT_EQ(At(picture, 108, 68), Background());
  EXPECT_EQ(At(picture, 168, 68), QColor(Qt::green));
}

TEST_F(FramePicture, LevelOneLiesOverLevelZeroWhateverTheElementNumbers) {
  Star& green = field_.Level0(49);
  green.SetColor(kGreen);
  Show(green, 30, 30);
  Show(field_.Level1(Group::A, 0), 30, 30);
  Show(field_.Level0(48), 100, 30);  // background-coloured, half over a yellow star
  Show(field_.Level1(Group::C, 5), 92, 30);
  const QImage picture = Picture();
  EXPECT_EQ(At(picture, 38, 38), QColor(Qt::blue));
  EXPECT_EQ(At(picture, 108, 38), QColor(Qt::yellow));  // inside both: the level-1 star wins
}

struct OverlapCase {
  const char* name;
  Group under_group;
  int under_element;
  Group over_group;
  int over_element;
  QColor shown;
};

HALVORA_PRINT_CASE_BY_NAME(OverlapCase)

class LevelOneStacking : public FramePicture, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(LevelOneStacking, LaterInTheOrderCoversEarlier) {
  const OverlapCase& c = GetParam();
  Show(field_.Level1(c.under_group, c.under_element), 50, 50);
  Show(field_.Level1(c.over_group, c.over_element), 50, 50);
  EXPECT_EQ(At(Picture(), 66, 66), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Pairs, LevelOneStacking,
                         ::testing::Values(OverlapCase{"C0CoversB0", Group::B, 0, Group::C, 0, Qt::yellow},
                                           OverlapCase{"B1CoversC0", Group::C, 0, Group::B, 1, Qt::red},
                                           OverlapCase{"C1CoversB9", Group::B, 9, Group::C, 1, Qt::yellow},
                                           OverlapCase{"E0CoversD0", Group::D, 0, Group::E, 0, Qt::magenta},
                                           OverlapCase{"D1CoversE9", Group::E, 9, Group::D, 1, QColor(255, 128, 0)},
                                           OverlapCase{"B0CoversA9", Group::A, 9, Group::B, 0, Qt::red}),
                         halvora::testing::CaseName());

TEST_F(FramePicture, NothingIsDrawnOutsideTheFrame) {
  Show(field_.Level1(Group::A, 0), -16, 80);                                            // straddles the left edge
  Show(field_.Level1(Group::B, 0), kFrameSize.width() - 17, kFrameSize.height() - 17);  // bottom-right corner
  const QImage picture = Picture();
  EXPECT_EQ(At(picture, 8, 96), QColor(Qt::blue));
  EXPECT_EQ(At(picture, -8, 96), kOutside);
  EXPECT_EQ(At(picture, kFrameSize.width() - 6, kFrameSize.height() - 6), QColor(Qt::red));
  EXPECT_EQ(At(picture, kFrameSize.width() + 6, kFrameSize.height() + 6), kOutside);
  EXPECT_EQ(At(picture, kFrameSize.width() - 6, kFrameSize.height() + 6), kOutside);
}

TEST_F(FramePicture, AStarThatGoesOutIsWipedAndOneThatMovesLeavesNoTrail) {
  Star& star = field_.Level1(Group::E, 3);
  Show(star, 20, 20);
  Show(field_.Level1(Group::A, 1), 200, 100);
  EXPECT_EQ(At(Picture(), 36, 36), QColor(Qt::magenta));
  Show(star, 120, 20);
  field_.Level1(Group::A, 1).Visible = false;
  const QImage picture = Picture();
  EXPECT_EQ(At(picture, 36, 36), Background());
  EXPECT_EQ(At(picture, 136, 36), QColor(Qt::magenta));
  EXPECT_EQ(At(picture, 216, 116), Background());
}

struct EdgeCase {
  const char* name;
  int x, y;     // the star box's top-left, frame pixels
  bool level1;  // a red level-1 star, or a level-0 star in the background colour
};

HALVORA_PRINT_CASE_BY_NAME(EdgeCase)

class OutlineUnderStars : public FramePicture, public ::testing::WithParamInterface<EdgeCase> {};

// The outline (every pixel outside the inside of the border) and the caption
// look the same with a star laid over them as without; a coloured star still
// shows inside the border.
TEST_P(OutlineUnderStars, NeitherTheOutlineNorTheCaptionIsCut) {
  const EdgeCase& c = GetParam();
  frame_.SetCaption(QStringLiteral("The Universe"));
  const QImage bare = Picture();
  Show(c.level1 ? field_.Level1(Group::B, 0) : field_.Level0(0), c.x, c.y);
  const QImage laid = Picture();

  // As the frame lays itself out: the border runs through the middle of the
  // caption's line, two pixels thick, and the caption stands 2 px clear of
  // its text, 120 twips in.
  const QFontMetrics metrics(frame_.font());
  const int border_top = metrics.height() / 2;
  const QRect inside(2, border_top + 2, kFrameSize.width() - 4, kFrameSize.height() - border_top - 4);
  const QRect caption(8, 0, metrics.horizontalAdvance(QStringLiteral("The Universe")) + 4, metrics.height());
  int cut = 0;
  int star_pixels = 0;
  for (int y = 0; y < kFrameSize.height(); ++y) {
    for (int x = 0; x < kFrameSize.width(); ++x) {
      const bool same = At(laid, x, y) == At(bare, x, y);
      if (!inside.contains(x, y) || caption.contains(x, y)) {
        cut += same ? 0 : 1;
      } else {
        star_pixels += same ? 0 : 1;
      }
    }
  }
  EXPECT_EQ(cut, 0);
  if (c.level1) {
    EXPECT_GT(star_pixels, 50);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, OutlineUnderStars,
    ::testing::Values(EdgeCase{"TopEdge", 150, -4, true}, EdgeCase{"BottomEdge", 150, kFrameSize.height() - 20, true},
                      EdgeCase{"LeftEdge", -12, 100, true}, EdgeCase{"RightEdge", kFrameSize.width() - 20, 100, true},
                      EdgeCase{"Corner", kFrameSize.width() - 16, kFrameSize.height() - 16, true},
                      EdgeCase{"OverTheCaption", 30, -6, true}, EdgeCase{"HiddenStarOnTheTopEdge", 150, -4, false},
                      EdgeCase{"HiddenStarOnTheCaption", 30, -6, false},
                      EdgeCase{"HiddenStarOnTheLeftEdge", -8, 100, false}),
    halvora::testing::CaseName());

TEST_F(FramePicture, CaptionIsDrawnOnlyWhileItIsSet) {
  auto dark_pixels_in_caption = [&](const QImage& image) {
    int count = 0;
    for (int y = 0; y < 12; ++y) {
      for (int x = 10; x < 80; ++x) count += At(image, x, y).lightness() < 100 ? 1 : 0;
    }
    return count;
  };
  frame_.SetCaption(QStringLiteral("The Universe"));
  EXPECT_GT(dark_pixels_in_caption(Picture()), 20);
  frame_.SetCaption(QString());
  EXPECT_EQ(dark_pixels_in_caption(Picture()), 0);
}

}  // namespace
}  // namespace halvora
