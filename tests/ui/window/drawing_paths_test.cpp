// On a real X server (CTest starts a virtual one, at device pixel ratios 1
// and 2): the frame the X server draws with RENDER shows the picture Qt's
// painter draws, case by case, and the Wayland surface's picture of the same
// field (written into memory) shows the same inside. Stars, border and
// caption stand on the same pixels; a colour channel may differ by one where
// the server's blending of a star's antialiased edge rounds the other way.
// CTest runs it on screens of 24, 16 and 30 bits a pixel too.
//
// Set HALVORA_TEST_PICTURES to a folder to keep the pictures of each case.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "tests/named_cases.h"
#include "tests/ui/toolkit/gui_test_support.h"
#include "tests/ui/toolkit/picture_difference.h"
#include "tests/ui/window/frame_drawn.h"
#include "ui/logic/window_constants.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/field_picture.h"
#include "ui/toolkit/x11/embedded_window.h"
#include "ui/toolkit/x11/foreign_window.h"
#include "ui/window/main_window.h"
#include "ui/window/star_frame.h"

namespace halvora {
namespace {

using halvora::testing::DrawnAfter;
using halvora::testing::LargestChannelDifference;

constexpr double kDpi = 96.0;
constexpr double kTwipsPerPixel = 15.0;
const QRect kFrameAt(20, 30, 300, 200);

enum class Path { kServer, kQtPainter };

// Makes what is built next draw with `path` (the choice is read when a frame is made).
void Choose(Path path) {
  if (path == Path::kQtPainter) {
    qputenv("HALVORA_X11_RENDER", "0");
  } else {
    qunsetenv("HALVORA_X11_RENDER");
  }
}

void Show(Star& star, int x, int y) {
  star.Left = static_cast<float>(x * kTwipsPerPixel);
  star.Top = static_cast<float>(y * kTwipsPerPixel);
  star.Visible = true;
}

// Colours and places of a case; the field starts with every star hidden and
// the level-0 stars in the background colour.
using Placing = std::function<void(StarField&, int width, int height)>;

void EveryLevelOneColour(StarField& field, int, int) {
  int x = 10;
  for (Group g : kAllGroups) {
    Show(field.Level1(g, 0), x, 60);
    Show(field.Level1(g, 9), x + 12, 80);  // overlapping its neighbour, later in the order
    x += 55;
  }
}

void LevelZeroShown(StarField& field, int, int) {
  field.Params().L0_Hidden = false;
  field.ApplyLevel0Color();
  for (int e = 0; e < kLevel0StarCount; e += 7) Show(field.Level0(e), 10 + e * 5, 40 + (e % 3) * 40);
  Show(field.Level1(Group::C, 2), 40, 50);
}

// Background-coloured level-0 stars over stars of colour, and alone.
void LevelZeroHidden(StarField& field, int, int) {
  Star& green = field.Level0(0);
  green.SetColor(kGreen);
  Show(green, 30, 60);
  Show(field.Level0(20), 38, 64);    // background, half over the green star
  Show(field.Level0(30), 150, 100);  // background over nothing
  Show(field.Level1(Group::B, 4), 200, 90);
}

// Both sizes there are: a level-0 star and a level-1 star, side by side and one over the other.
void SmallestAndLargest(StarField& field, int, int) {
  field.Params().L0_Hidden = false;
  field.ApplyLevel0Color();
  Show(field.Level0(5), 50, 50);
  Show(field.Level1(Group::E, 1), 80, 50);
  Show(field.Level0(6), 150, 120);
  Show(field.Level1(Group::A, 3), 145, 112);
}

void AcrossEachEdge(StarField& field, int width, int height) {
  Show(field.Level1(Group::A, 0), -16, 80);
  Show(field.Level1(Group::B, 0), width - 17, 100);
  Show(field.Level1(Group::C, 0), 150, -14);
  Show(field.Level1(Group::D, 0), 100, height - 15);
}

void CornerAndCaption(StarField& field, int width, int height) {
  Show(field.Level1(Group::E, 0), width - 16, height - 16);
  Show(field.Level1(Group::D, 4), 30, -6);  // over the caption
  Show(field.Level1(Group::A, 7), -10, -10);
}

struct FrameCase {
  const char* name;
  Placing place;
  bool caption;
};

HALVORA_PRINT_CASE_BY_NAME(FrameCase)

// A frame in a plain window at the top-left of the screen, drawn one way.
struct FrameOnScreen {
  explicit FrameOnScreen(Path path) : frame((Choose(path), field), TwipsScale(kDpi), &surface) {
    surface.setWindowFlags(Qt::FramelessWindowHint);
    surface.setGeometry(0, 0, kFrameAt.right() + 20, kFrameAt.bottom() + 20);
    frame.setGeometry(kFrameAt);
    field.ApplyLevel0Color();
    field.ResetStars();
  }

  StarField field;
  QWidget surface;
  StarFrame frame;
};

QImage Grab(QWidget& window, const QRect& area) {
  return window.screen()->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height()).toImage();
}

// Keeps the pictures where HALVORA_TEST_PICTURES says, for a look.
void Keep(const char* name, const QImage& server, const QImage& painter, const QImage& wayland = QImage()) {
  const QString folder = qEnvironmentVariable("HALVORA_TEST_PICTURES");
  if (folder.isEmpty()) return;
  const QString ratio = QString::number(qApp->devicePixelRatio());
  server.save(QDir(folder).filePath(QStringLiteral("%1@%2-server.png").arg(QLatin1String(name), ratio)));
  painter.save(QDir(folder).filePath(QStringLiteral("%1@%2-qt.png").arg(QLatin1String(name), ratio)));
  if (!wayland.isNull()) {
    wayland.save(QDir(folder).filePath(QStringLiteral("%1@%2-wayland.png").arg(QLatin1String(name), ratio)));
  }
}

// How far a colour channel of two pictures on this screen may differ: one,
// where a blend of a star's edge rounds the other way. On a screen of fewer
// than eight bits a channel, two of the screen's steps: Qt's painter blends
// at eight bits and its picture is cut to the screen's after, where the
// server blends what the screen holds, so each rounds at another stage.
int Tolerance() {
  const int depth = QGuiApplication::primaryScreen()->depth();
  if (depth >= 24) return 1;
  const int steps = (1 << (depth / 3)) - 1;
  return 2 * ((255 + steps - 1) / steps);
}

// Pixels that differ from the frame's background: a case that drew nothing
// would compare equal for nothing.
int PixelsUnlike(const QImage& image, QRgb background) {
  int count = 0;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) count += (rgb.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF) ? 1 : 0;
  }
  return count;
}

class EveryPath : public ::testing::TestWithParam<FrameCase> {
 protected:
  void SetUp() override { ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")); }
  void TearDown() override { qunsetenv("HALVORA_X11_RENDER"); }

  // The case drawn one way, once the frame has caught up: first as a whole
  // (the first expose), then after the stars came in one read of the model.
  QImage Picture(Path path) {
    FrameOnScreen on_screen(path);
    EXPECT_EQ(on_screen.frame.DrawnByServer(), path == Path::kServer);
    if (GetParam().caption) on_screen.frame.SetCaption(QString::fromLatin1(kFrameCaption));
    EXPECT_TRUE(DrawnAfter(on_screen.frame, [&] {
      on_screen.surface.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&on_screen.surface));
    }));
    EXPECT_TRUE(DrawnAfter(on_screen.frame, [&] {
      GetParam().place(on_screen.field, kFrameAt.width(), kFrameAt.height());
      on_screen.frame.ModelChanged();
    }));
    colors_ = on_screen.frame.palette();
    background_ = ActiveBorderColor(colors_).rgb();
    caption_line_ = QFontMetrics(on_screen.frame.font()).height();
    return Grab(on_screen.surface, kFrameAt);
  }

  // The case as a Wayland background shows it: the same field in a picture
  // of the frame's size, written into memory at the display's ratio.
  QImage WaylandPicture() const {
    StarField field;
    field.ApplyLevel0Color();
    field.ResetStars();
    GetParam().place(field, kFrameAt.width(), kFrameAt.height());
    const int ratio = qRound(qApp->devicePixelRatio());
    FieldPicture picture(colors_, {kDpi, kDpi});
    picture.SetGeometry(kFrameAt.size(), ratio);
    std::vector<PixelBox> changed;
    picture.Follow(field, changed);
    QImage image(kFrameAt.size() * ratio, QImage::Format_RGB32);
    image.fill(Qt::black);
    picture.Paint(image, {{0, 0, kFrameAt.width(), kFrameAt.height()}});
    return image;
  }

  // The background picture has no caption and its outline runs along the
  // top edge: it shows what the frame shows inside the outline below the
  // caption's line, the background and the stars.
  QImage Inside(const QImage& picture) const {
    const int r = qRound(qApp->devicePixelRatio());
    constexpr int kOutline = 2;
    return picture.copy(kOutline * r, caption_line_ * r, (kFrameAt.width() - 2 * kOutline) * r,
                        (kFrameAt.height() - kOutline - caption_line_) * r);
  }

  QPalette colors_;
  QRgb background_ = 0;
  int caption_line_ = 0;
};

TEST_P(EveryPath, ShowsTheSamePicture) {
  const QImage server = Picture(Path::kServer);
  const QImage painter = Picture(Path::kQtPainter);
  const QImage wayland = WaylandPicture();
  Keep(GetParam().name, server, painter, wayland);
  ASSERT_EQ(server.size(), painter.size());
  ASSERT_EQ(wayland.size(), painter.size());
  EXPECT_GT(PixelsUnlike(painter, background_), 200) << "the case shows stars and a border";
  EXPECT_LE(LargestChannelDifference(server, painter), Tolerance());
  EXPECT_GT(PixelsUnlike(Inside(wayland), background_), 100) << "the case shows stars inside";
  EXPECT_LE(LargestChannelDifference(Inside(wayland), Inside(painter)), Tolerance());
  EXPECT_LE(LargestChannelDifference(Inside(wayland), Inside(server)), Tolerance());
}

INSTANTIATE_TEST_SUITE_P(Cases, EveryPath,
                         ::testing::Values(FrameCase{"EveryLevelOneColour", EveryLevelOneColour, false},
                                           FrameCase{"LevelZeroShown", LevelZeroShown, false},
                                           FrameCase{"LevelZeroHidden", LevelZeroHidden, false},
                                           FrameCase{"SmallestAndLargest", SmallestAndLargest, false},
                                           FrameCase{"AcrossEachEdge", AcrossEachEdge, false},
                                           FrameCase{"CornerAndCaption", CornerAndCaption, true}),
                         halvora::testing::CaseName());

// The whole window in a layout, its stars placed by the same case.
struct WindowCase {
  const char* name;
  bool screensaver;  // else the full-screen layout of the window
};

HALVORA_PRINT_CASE_BY_NAME(WindowCase)

class BothPathsInTheWindow : public ::testing::TestWithParam<WindowCase> {
 protected:
  void TearDown() override { qunsetenv("HALVORA_X11_RENDER"); }

  static ScreenMetrics Screen() { return ScreenOfPixels(640, 400, kDpi); }

  static void Place(frmHalvora& window) {
    window.tmr0().Stop();
    StarField& field = window.Field();
    const QSize size = window.fraHalvora()->size();
    EXPECT_TRUE(DrawnAfter(*window.fraHalvora(), [&] {
      EveryLevelOneColour(field, size.width(), size.height());
      AcrossEachEdge(field, size.width(), size.height());
      window.fraHalvora()->ModelChanged();
    }));
  }

  static QImage FullScreenLayout(Path path) {
    Choose(path);
    frmHalvora window(&Screen);
    EXPECT_EQ(window.fraHalvora()->DrawnByServer(), path == Path::kServer);
    EXPECT_TRUE(halvora::testing::ShowActive(window));
    EXPECT_TRUE(DrawnAfter(*window.fraHalvora(), [&] { window.cmdFullScreen_Click(); }));
    Place(window);
    return Grab(window, window.rect());
  }

  // Into another program's window, as a screensaver daemon hands it over.
  static QImage Screensaver(Path path) {
    QWidget host;
    host.setWindowFlags(Qt::FramelessWindowHint);
    host.setGeometry(0, 0, 640, 400);
    host.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    const std::unique_ptr<ForeignWindow> target = ForeignWindow::Find(static_cast<std::uint32_t>(host.winId()));
    EXPECT_NE(target, nullptr);
    if (target == nullptr) return {};
    Choose(path);
    frmHalvora window(&Screen, *target);
    EXPECT_EQ(window.fraHalvora()->DrawnByServer(), path == Path::kServer);
    EXPECT_TRUE(DrawnAfter(*window.fraHalvora(), [&] {
      ShowEmbedded(window, *target);
      target->SetInner(static_cast<std::uint32_t>(window.winId()));
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }));
    Place(window);
    return Grab(host, host.rect());
  }

  static QImage Picture(Path path) { return GetParam().screensaver ? Screensaver(path) : FullScreenLayout(path); }
};

TEST_P(BothPathsInTheWindow, ShowTheSamePicture) {
  const QImage server = Picture(Path::kServer);
  const QImage painter = Picture(Path::kQtPainter);
  Keep(GetParam().name, server, painter);
  ASSERT_FALSE(server.isNull());
  ASSERT_EQ(server.size(), painter.size());
  const QRgb background = ActiveBorderColor(QGuiApplication::palette()).rgb();
  EXPECT_GT(PixelsUnlike(painter, background), 200) << "the case shows stars and a border";
  EXPECT_LE(LargestChannelDifference(server, painter), Tolerance());
}

INSTANTIATE_TEST_SUITE_P(Layouts, BothPathsInTheWindow,
                         ::testing::Values(WindowCase{"FullScreenLayout", false}, WindowCase{"Screensaver", true}),
                         halvora::testing::CaseName());

}  // namespace
}  // namespace halvora
