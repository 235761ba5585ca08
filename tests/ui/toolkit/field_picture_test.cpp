// The field as a picture of its own, painted only where it changed into two
// buffers that take turns (as on a Wayland surface), what each missed
// painted again or copied from the other: after every tick the buffer just
// painted holds exactly the picture a whole repaint would give, at device
// pixel ratios 1 and 2, with stars across the border; and that picture is
// the one Qt's painter draws of the same scene.
#include "ui/toolkit/field_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include "tests/named_cases.h"
#include "tests/ui/toolkit/picture_difference.h"
#include "ui/logic/buffer_damage.h"
#include "ui/logic/running_field.h"
#include "ui/logic/scene_walk.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/painter_sink.h"
#include "ui/toolkit/wayland/shm_buffer.h"

namespace halvora {
namespace {

struct PictureCase {
  const char* name;
  int ratio;
  bool hide_transients;
  // What a buffer missed is copied from the one shown last, as on a Wayland
  // surface, rather than painted again.
  bool copy_missed;
};
HALVORA_PRINT_CASE_BY_NAME(PictureCase)

class FieldPictureTurns : public ::testing::TestWithParam<PictureCase> {};

QImage Blank(QSize size, int ratio) {
  QImage image(size * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::black);
  return image;
}

TEST_P(FieldPictureTurns, EachBufferShownHoldsTheWholePicture) {
  const PictureCase& c = GetParam();
  // Small, so that stars crowd, overlap and cross the border.
  const QSize size(200, 120);
  StartingValues start;
  start.Give("hide-transients", c.hide_transients ? 1 : 0);
  RunningField output = FieldAlone(start, LogicalPixelsToTwips(size.width(), size.height()), 7);
  FieldPicture picture(FallbackPalette(), {kLogicalDpi, kLogicalDpi});
  picture.SetGeometry(size, c.ratio);

  std::vector<QImage> buffers{Blank(size, c.ratio), Blank(size, c.ratio)};
  BufferDamage damage;
  damage.Add();
  damage.Add();
  const PixelBox everything{0, 0, size.width(), size.height()};
  std::vector<PixelBox> changed;
  int compared = 0;
  for (int tick = 0; tick < 300; ++tick) {
    output.Tick();
    changed.clear();
    picture.Follow(output.Field(), changed);
    const std::size_t turn = static_cast<std::size_t>(tick % 2);
    const BufferDamage::Areas owed = damage.Take(turn, changed);
    std::vector<PixelBox> areas = changed;
    if (owed.whole) areas = {everything};
    for (const PixelBox& missed : owed.missed) {
      if (c.copy_missed) {
        CopyArea(buffers[1 - turn], buffers[turn], QRect(missed.left, missed.top, missed.Width(), missed.Height()));
      } else {
        areas.push_back(missed);
      }
    }
    picture.Paint(buffers[turn], areas);

    if (tick % 10 != 9) continue;
    QImage whole = Blank(size, c.ratio);
    picture.Paint(whole, {everything});
    ASSERT_EQ(buffers[turn], whole) << "after tick " << tick;
    ++compared;
  }
  EXPECT_EQ(compared, 30);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldPictureTurns,
                         ::testing::Values(PictureCase{"Ratio1", 1, true, false}, PictureCase{"Ratio2", 2, true, false},
                                           PictureCase{"Ratio1Level0Shown", 1, false, false},
                                           PictureCase{"Ratio2Level0Shown", 2, false, false},
                                           PictureCase{"Ratio1Copied", 1, true, true},
                                           PictureCase{"Ratio2CopiedLevel0Shown", 2, false, true}),
                         halvora::testing::CaseName());

// The picture the Wayland surface shows (written into memory) against the
// one Qt's painter draws of the same scene, with the same sprites and strips,
// after the stars have moved about: the same pixels, but that a colour
// channel of a star's edge may round one step apart, at ratios 1 and 2, with
// the level-0 stars shown and hidden.
TEST_P(FieldPictureTurns, ShowsWhatQtsPainterDrawsOfTheSameScene) {
  const PictureCase& c = GetParam();
  const QSize size(200, 120);
  StartingValues start;
  start.Give("hide-transients", c.hide_transients ? 1 : 0);
  RunningField output = FieldAlone(start, LogicalPixelsToTwips(size.width(), size.height()), 11);
  for (int tick = 0; tick < 120; ++tick) output.Tick();
  const QPalette colors = FallbackPalette();
  const PixelDensity density{kLogicalDpi, kLogicalDpi};
  const PixelBox whole{0, 0, size.width(), size.height()};

  FieldPicture picture(colors, density);
  picture.SetGeometry(size, c.ratio);
  std::vector<PixelBox> changed;
  picture.Follow(output.Field(), changed);
  QImage shown = Blank(size, c.ratio);
  picture.Paint(shown, {whole});

  // The same frame as the picture's: no caption, the outline along the top edge.
  const FrameGeometry geometry{size.width(), size.height(), 0, {}};
  FrameScene scene(density);
  scene.SetGeometry(geometry);
  scene.Read(output.Field());
  const FrameInks inks = FrameInks::Of(colors);
  StarSprites sprites;
  sprites.Follow(scene.Looks(), inks.background, c.ratio);
  ChromeImages chrome;
  chrome.Draw({geometry, inks, QString(), QFont(), static_cast<int>(kLogicalDpi), static_cast<int>(kLogicalDpi)},
              c.ratio);
  QImage painted = Blank(size, c.ratio);
  {
    QPainter painter(&painted);
    PainterSink sink(painter, inks.background, sprites, chrome);
    SpritePieces pieces;
    DrawSceneArea(scene, whole, sink, pieces);
  }
  // Qt's painter may round a blend of a star's edge one step the other way.
  EXPECT_LE(testing::LargestChannelDifference(shown, painted), 1);
  // Stars were drawn: a case that drew nothing would compare equal for nothing.
  const QImage bare = [&] {
    QImage image = Blank(size, c.ratio);
    FieldPicture empty(colors, density);
    empty.SetGeometry(size, c.ratio);
    empty.Paint(image, {whole});
    return image;
  }();
  int star_pixels = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) star_pixels += shown.pixel(x, y) != bare.pixel(x, y) ? 1 : 0;
  }
  EXPECT_GT(star_pixels, 200);
}

// What a picture holds with no star in it: the background inside, and along
// every edge the etched outline, a dark and a light line within the outer
// two logical pixels, at device pixel ratios 1 and 2.
TEST(FieldPicture, EveryEdgeIsEtchedAroundTheBackground) {
  const QPalette colors = FallbackPalette();
  const QRgb dark = colors.color(QPalette::Active, QPalette::Dark).rgb();
  const QRgb light = colors.color(QPalette::Active, QPalette::Light).rgb();
  const QRgb background = ActiveBorderColor(colors).rgb();
  for (const int ratio : {1, 2}) {
    SCOPED_TRACE(ratio);
    const QSize size(100, 60);
    FieldPicture picture(colors, {kLogicalDpi, kLogicalDpi});
    picture.SetGeometry(size, ratio);
    QImage image = Blank(size, ratio);
    picture.Paint(image, {PixelBox{0, 0, size.width(), size.height()}});
    const int w = size.width() * ratio;
    const int h = size.height() * ratio;
    // From the edge inward, the first 2 x ratio device pixels of each edge's middle.
    const auto edge = [&](int x, int y, int dx, int dy) {
      std::vector<QRgb> line;
      for (int i = 0; i < 2 * ratio; ++i) line.push_back(image.pixel(x + i * dx, y + i * dy));
      return line;
    };
    const struct {
      const char* name;
      std::vector<QRgb> pixels;
    } edges[] = {{"top", edge(w / 2, 0, 0, 1)},
                 {"bottom", edge(w / 2, h - 1, 0, -1)},
                 {"left", edge(0, h / 2, 1, 0)},
                 {"right", edge(w - 1, h / 2, -1, 0)}};
    for (const auto& e : edges) {
      EXPECT_NE(std::find(e.pixels.begin(), e.pixels.end(), dark), e.pixels.end()) << e.name;
      EXPECT_NE(std::find(e.pixels.begin(), e.pixels.end(), light), e.pixels.end()) << e.name;
    }
    EXPECT_EQ(image.pixel(w / 2, h / 2), background);
    EXPECT_EQ(image.pixel(2 * ratio + 1, 2 * ratio + 1), background);
  }
}

}  // namespace
}  // namespace halvora

namespace halvora {
namespace {

// Without a QGuiApplication the wallpaper has no desktop scheme to ask; it
// takes the colours Qt's own scheme gives the window on a desktop without
// one, which the offscreen platform of these tests has.
TEST(FallbackPalette, HoldsTheColoursOfQtsOwnScheme) {
  const QPalette own = QGuiApplication::palette();
  const QPalette fallback = FallbackPalette();
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Light, QPalette::Dark}) {
    EXPECT_EQ(fallback.color(QPalette::Active, role).rgb(), own.color(QPalette::Active, role).rgb()) << role;
  }
}

}  // namespace
}  // namespace halvora
