// The description of what the star frame shows: where stars may be drawn,
// which boxes a read of the model marks as changed, and which parts of which
// sprites go into a box, back to front.
#include "ui/logic/frame_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sim/star_field.h"
#include "tests/named_cases.h"
#include "tests/ui/logic/print_pixel_box.h"

namespace halvora {
namespace {

// 96 DPI: 15 twips a pixel, a level-1 star 33 px across, a level-0 star 17.
constexpr PixelDensity k96Dpi{96.0, 96.0};
constexpr float kTwipsPerPixel = 15.0f;
constexpr int kLevel1Px = 33;
// 300 x 200 with the outline's top at row 6 and a caption box over it.
const FrameGeometry kCaptioned{300, 200, 6, {8, 0, 88, 13}};
const FrameGeometry kBare{300, 200, 6, {}};

void Show(Star& star, int x, int y) {
  star.Left = static_cast<float>(x) * kTwipsPerPixel;
  star.Top = static_cast<float>(y) * kTwipsPerPixel;
  star.Visible = true;
}

class Scene : public ::testing::Test {
 protected:
  Scene() : scene_(k96Dpi) {
    scene_.SetGeometry(kCaptioned);
    field_.ApplyLevel0Color();  // L0_Hidden: level-0 stars take the background
    field_.ResetStars();        // level-0 stars at their size, 17 px
  }

  // Reads the model and returns the changed boxes, top to bottom and left to
  // right, then forgets them.
  std::vector<PixelBox> Changes() {
    scene_.Read(field_);
    std::vector<PixelBox> changed = scene_.ChangedBoxes();
    scene_.ClearChanges();
    std::sort(changed.begin(), changed.end(),
              [](const PixelBox& a, const PixelBox& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
    return changed;
  }

  StarField field_;
  FrameScene scene_;
};

TEST(FrameGeometry, StarsGoInsideTheOutlineAndClearOfTheCaption) {
  FrameScene scene(k96Dpi);
  scene.SetGeometry(kBare);
  EXPECT_EQ(InteriorOf(kBare), (PixelBox{2, 8, 298, 198}));
  EXPECT_EQ(scene.StarArea(), (std::vector<PixelBox>{{2, 8, 298, 198}}));
  scene.SetGeometry(kCaptioned);
  EXPECT_EQ(scene.StarArea(), (std::vector<PixelBox>{{2, 8, 8, 13}, {88, 8, 298, 13}, {2, 13, 298, 198}}));
  // The strips the frame draws itself cover the rest.
  const auto strips = ChromeStrips(kCaptioned);
  EXPECT_EQ(strips[0], (PixelBox{0, 0, 300, 13}));
  EXPECT_EQ(strips[1], (PixelBox{0, 198, 300, 200}));
  EXPECT_EQ(strips[2], (PixelBox{0, 13, 2, 198}));
  EXPECT_EQ(strips[3], (PixelBox{298, 13, 300, 198}));
}

struct MoveCase {
  const char* name;
  int from_x, from_y;
  int to_x, to_y;
  std::vector<PixelBox> changed;
};

HALVORA_PRINT_CASE_BY_NAME(MoveCase)

class MovingStar : public Scene, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovingStar, RepaintsWhereItWasAndWhereItIsCutToTheStarArea) {
  const MoveCase& c = GetParam();
  Star& star = field_.Level1(Group::B, 2);
  Show(star, c.from_x, c.from_y);
  Changes();
  Show(star, c.to_x, c.to_y);
  EXPECT_EQ(Changes(), c.changed);
  EXPECT_EQ(Changes(), std::vector<PixelBox>{}) << "nothing moved since";
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MovingStar,
    ::testing::Values(MoveCase{"ALittleIsOneBoxOverBoth", 100, 100, 104, 98, {{100, 98, 137, 133}}},
                      MoveCase{"FarIsTwoBoxes", 20, 100, 200, 150, {{20, 100, 53, 133}, {200, 150, 233, 183}}},
                      MoveCase{"AcrossTheLeftEdge", 100, 100, -10, 100, {{2, 100, 23, 133}, {100, 100, 133, 133}}},
                      MoveCase{"UnderTheCaption", 40, 100, 40, -20, {{40, 100, 73, 133}}}),
    halvora::testing::CaseName());

TEST_F(Scene, ABackgroundStarCountsOnlyOverAStarOfColour) {
  Show(field_.Level0(10), 50, 50);  // background over background: no pixel changes
  EXPECT_EQ(Changes(), std::vector<PixelBox>{});
  Star& green = field_.Level0(3);  // earlier in the order: beneath
  green.SetColor(kGreen);
  Show(green, 200, 50);
  // Now the background star can cover part of a star of colour: both count.
  EXPECT_EQ(Changes(), (std::vector<PixelBox>{{50, 50, 67, 67}, {200, 50, 217, 67}}));
  field_.Level0(10).SetColor(kRed);  // a new colour in the same place
  EXPECT_EQ(Changes(), (std::vector<PixelBox>{{50, 50, 67, 67}}));
}

TEST_F(Scene, PiecesComeBackToFrontCutToTheArea) {
  Star& green = field_.Level0(49);
  green.SetColor(kGreen);
  Show(green, 100, 100);
  Show(field_.Level1(Group::D, 1), 110, 90);
  Show(field_.Level1(Group::A, 0), 90, 105);
  scene_.Read(field_);
  SpritePieces pieces;
  const PixelBox area{105, 95, 140, 130};
  ASSERT_EQ(scene_.PiecesIn(area, pieces), 3u);
  // Level 0 first, then A before D as the paint order has them.
  EXPECT_EQ(scene_.Looks()[static_cast<std::size_t>(pieces[0].sprite)], (SpriteLook{kGreen, 17, 17}));
  EXPECT_EQ(pieces[0].target, (PixelBox{105, 100, 117, 117}));
  EXPECT_EQ(pieces[0].source_x, 5);
  EXPECT_EQ(pieces[0].source_y, 0);
  EXPECT_EQ(scene_.Looks()[static_cast<std::size_t>(pieces[1].sprite)], (SpriteLook{kBlue, kLevel1Px, kLevel1Px}));
  EXPECT_EQ(pieces[1].target, (PixelBox{105, 105, 123, 130}));
  EXPECT_EQ(pieces[1].star_box, (PixelBox{90, 105, 123, 138}));
  EXPECT_EQ(scene_.Looks()[static_cast<std::size_t>(pieces[2].sprite)], (SpriteLook{kOrange, kLevel1Px, kLevel1Px}));
  EXPECT_EQ(pieces[2].target, (PixelBox{110, 95, 140, 123}));
  EXPECT_EQ(pieces[2].source_y, 5);
}

TEST_F(Scene, LooksAreSharedAndKeepTheirNumbers) {
  Show(field_.Level1(Group::A, 0), 10, 20);
  Show(field_.Level1(Group::A, 5), 100, 20);
  Changes();
  ASSERT_EQ(scene_.Looks().size(), 1u);
  Show(field_.Level1(Group::E, 0), 200, 20);
  field_.Level1(Group::A, 0).Visible = false;
  Changes();
  EXPECT_EQ(scene_.Looks(), (std::vector<SpriteLook>{{kBlue, 33, 33}, {kMagenta, 33, 33}}));
}

TEST_F(Scene, TooManyWaitingBoxesBecomeTheWholeFrame) {
  scene_.SetGeometry({4000, 4000, 6, {}});
  field_.Params().L0_Hidden = false;
  field_.ApplyLevel0Color();
  const auto show_all = [&](int offset) {
    int n = 0;
    const auto place = [&](Star& star) {
      Show(star, 100 + (n % 10) * 300 + offset, 100 + (n / 10) * 300);
      ++n;
    };
    for (int e = 0; e < kLevel0StarCount; ++e) place(field_.Level0(e));
    for (Group g : kAllGroups) {
      for (int i = 0; i < kStarsPerGroup; ++i) place(field_.Level1(g, i));
    }
  };
  show_all(0);
  scene_.Read(field_);
  EXPECT_FALSE(scene_.WholeFrameChanged());
  EXPECT_EQ(scene_.ChangedBoxes().size(), 100u);
  show_all(150);  // nothing drawn in between: the boxes pile up
  scene_.Read(field_);
  EXPECT_TRUE(scene_.WholeFrameChanged());
  scene_.ClearChanges();
  EXPECT_FALSE(scene_.HasChanges());
}

}  // namespace
}  // namespace halvora
