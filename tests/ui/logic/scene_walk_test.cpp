// The one walk over a scene: a surface brought up to date box by box shows
// exactly the picture of one drawn whole, and the walk keeps to the area it
// is given, chrome first.
#include "ui/logic/scene_walk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sim/pcg32_random_source.h"
#include "sim/star_field.h"
#include "tests/named_cases.h"
#include "tests/ui/logic/print_pixel_box.h"
#include "tests/ui/logic/raster_sink.h"

namespace halvora {
namespace {

using testing::RasterSink;

// 96 DPI: 15 twips a pixel.
constexpr PixelDensity k96Dpi{96.0, 96.0};
constexpr float kTwipsPerPixel = 15.0f;

struct WalkCase {
  const char* name;
  FrameGeometry geometry;
  int ratio;
  bool dynamics;
};

HALVORA_PRINT_CASE_BY_NAME(WalkCase)

class UpToDate : public ::testing::TestWithParam<WalkCase> {
 protected:
  void SetUp() override {
    const FrameGeometry& g = GetParam().geometry;
    field_.ResetToDefaults();
    field_.Params().L0_to_L1_Dynamics = GetParam().dynamics;
    field_.Params().L0_Hidden = false;  // level-0 stars green: they show too
    field_.ApplyLevel0Color();
    field_.ResetStars();
    field_.SetFieldExtent(static_cast<float>(g.height) * kTwipsPerPixel, static_cast<float>(g.width) * kTwipsPerPixel);
  }

  // The whole frame as a surface that has never drawn it before shows it.
  std::vector<std::uint32_t> Afresh() const {
    FrameScene scene(k96Dpi);
    scene.SetGeometry(GetParam().geometry);
    scene.Read(field_);
    RasterSink sink(scene, GetParam().ratio);
    sink.FollowLooks();
    SpritePieces pieces;
    DrawSceneArea(scene, Whole(), sink, pieces);
    return sink.Pixels();
  }

  static PixelBox Whole() { return {0, 0, GetParam().geometry.width, GetParam().geometry.height}; }

  StarField field_;
  Pcg32RandomSource random_{20261213};
};

TEST_P(UpToDate, DrawingTheChangedBoxesGivesThePictureDrawnWhole) {
  FrameScene scene(k96Dpi);
  scene.SetGeometry(GetParam().geometry);
  RasterSink kept(scene, GetParam().ratio);
  SpritePieces pieces;
  // Shown once whole, as a surface is when it first appears.
  scene.Read(field_);
  kept.FollowLooks();
  DrawSceneArea(scene, Whole(), kept, pieces);
  scene.ClearChanges();
  int changed_boxes = 0;
  for (int tick = 0; tick < 60; ++tick) {
    field_.Tick(random_);
    scene.Read(field_);
    kept.FollowLooks();
    if (!scene.WholeFrameChanged()) changed_boxes += static_cast<int>(scene.ChangedBoxes().size());
    DrawSceneChanges(scene, kept, pieces);
    scene.ClearChanges();
    ASSERT_EQ(kept.Pixels(), Afresh()) << "after tick " << tick;
  }
  // The picture was brought up to date by boxes, not only drawn whole.
  EXPECT_GT(changed_boxes, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpToDate,
                         ::testing::Values(WalkCase{"Bare", {160, 120, 0, {}}, 1, true},
                                           WalkCase{"CaptionedStill", {160, 120, 6, {8, 0, 88, 13}}, 1, false},
                                           WalkCase{"CaptionedDrifting", {160, 120, 6, {8, 0, 88, 13}}, 1, true},
                                           WalkCase{"CaptionedAtRatio2", {160, 120, 6, {8, 0, 88, 13}}, 2, true},
                                           WalkCase{"BareAtRatio3", {90, 70, 0, {}}, 3, true}),
                         testing::CaseName());

// Records what the walk asks for, in order.
class RecordingSink final : public SceneSink {
 public:
  struct Call {
    char kind;  // 'c' chrome, 'f' fill, 's' sprite
    PixelBox box;
  };
  void FillBackground(const PixelBox& box) override { calls.push_back({'f', box}); }
  void PutChrome(std::size_t, const PixelBox& part) override { calls.push_back({'c', part}); }
  void PutSprite(const SpritePiece& piece) override { calls.push_back({'s', piece.target}); }
  std::vector<Call> calls;
};

TEST(SceneWalk, KeepsToTheAreaAndDrawsTheChromeFirst) {
  const FrameGeometry captioned{160, 120, 6, {8, 0, 88, 13}};
  FrameScene scene(k96Dpi);
  scene.SetGeometry(captioned);
  StarField field;
  field.ResetStars();
  Star& star = field.Level1(Group::A, 0);
  star.Visible = true;
  star.Left = 70 * kTwipsPerPixel;  // over the caption's right end
  star.Top = 2 * kTwipsPerPixel;
  scene.Read(field);
  SpritePieces pieces;
  const PixelBox area{60, 0, 100, 30};
  RecordingSink sink;
  DrawSceneArea(scene, area, sink, pieces);
  ASSERT_FALSE(sink.calls.empty());
  bool star_area_begun = false;
  int sprites = 0;
  for (const auto& call : sink.calls) {
    EXPECT_TRUE(area.Contains(call.box)) << call.kind << " " << ::testing::PrintToString(call.box);
    if (call.kind != 'c') star_area_begun = true;
    EXPECT_FALSE(call.kind == 'c' && star_area_begun) << "chrome drawn over the star area";
    // No star reaches into the caption's box.
    if (call.kind == 's') {
      ++sprites;
      EXPECT_FALSE(Overlap(call.box, captioned.caption));
    }
  }
  // The star's two pieces: beside the caption and below it.
  EXPECT_EQ(sprites, 2);
}

}  // namespace
}  // namespace halvora
