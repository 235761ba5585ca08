// Every caption is whole inside its control, in both layouts, whatever the
// desktop's interface font, on screens of several resolutions. The controls
// keep their sizes from the layout; the font gives way.
//
// Checked on the picture: in the middle band of each control the text's ink
// must stand clear of the control's edges (a caption too wide for its button
// is cut off at both ends, and its ink then runs into the border).
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "tests/named_cases.h"
#include "tests/ui/toolkit/gui_test_support.h"
#include "ui/window/main_window.h"

namespace halvora {
namespace {

struct FontCase {
  const char* name;
  const char* family;
  double points;  // or, when 0, a size in pixels
  int pixels;
};

HALVORA_PRINT_CASE_BY_NAME(FontCase)

const FontCase kDesktopFonts[] = {
    {"Sans9pt", "DejaVu Sans", 9, 0},   {"Sans11pt", "DejaVu Sans", 11, 0},   {"Sans14pt", "DejaVu Sans", 14, 0},
    {"Sans20pt", "DejaVu Sans", 20, 0}, {"Serif12pt", "DejaVu Serif", 12, 0}, {"Sans18px", "DejaVu Sans", 0, 18},
};

struct Screen {
  const char* name;
  ScreenMetrics metrics;
};
const Screen kScreens[] = {
    {"1920x1080 at 96 DPI", ScreenOfPixels(1920, 1080, 96)},
    {"1366x768 at 120 DPI", ScreenOfPixels(1366, 768, 120)},
    {"1280x720 at 72 DPI", ScreenOfPixels(1280, 720, 72)},
};

QString CaptionOf(QWidget& control) {
  if (auto* button = qobject_cast<QPushButton*>(&control)) return button->text();
  return qobject_cast<QLabel*>(&control)->text();
}

QString WithoutAccessKeyMark(QString caption) { return caption.remove(QLatin1Char('&')); }

// From the leftmost to the rightmost column that holds ink (a pixel darker
// than mid-grey) within `area`; 0 for none.
int InkWidth(const QImage& image, const QRect& area) {
  int left = area.right() + 1;
  int right = area.left() - 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(image.pixel(x, y)) >= 128) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return right >= left ? right - left + 1 : 0;
}

// The caption's ink as wide as it is drawn alone on a wide white sheet, in
// the control's font at the control's resolution, a button's with its access
// key underlined.
int WholeInkWidth(QWidget& control, qreal ratio) {
  const QString caption = CaptionOf(control);
  const bool button = qobject_cast<QPushButton*>(&control) != nullptr;
  const QFontMetrics metrics(control.font(), &control);
  const QSize size(metrics.horizontalAdvance(WithoutAccessKeyMark(caption)) + 40, metrics.height() + 20);
  QImage sheet(size * ratio, QImage::Format_RGB32);
  sheet.setDevicePixelRatio(ratio);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  painter.setFont(control.font());
  painter.setPen(Qt::black);
  painter.drawText(QRect(QPoint(20, 10), size - QSize(40, 20)),
                   Qt::AlignLeft | Qt::AlignVCenter | (button ? Qt::TextShowMnemonic : Qt::TextSingleLine), caption);
  painter.end();
  return InkWidth(sheet, sheet.rect());
}

// The caption is whole when its ink inside the control is as wide as the
// whole caption's: a caption cut off by its control shows less. Inside a
// button's border lines, which are ink of their own.
void ExpectWhole(QWidget& control) {
  SCOPED_TRACE(control.objectName().toStdString() + " \"" + CaptionOf(control).toStdString() + "\"");
  const QImage image = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal ratio = image.devicePixelRatio();
  const int border = qobject_cast<QPushButton*>(&control) != nullptr ? static_cast<int>(2 * ratio) : 0;
  const int shown = InkWidth(image, image.rect().adjusted(border, border, -border - 1, -border - 1));
  const int whole = WholeInkWidth(control, ratio);
  ASSERT_GT(whole, 0);
  // Rounding at the ends differs by a device pixel or so; a cut takes far more.
  EXPECT_GE(shown, whole - ratio) << "the caption is cut off";
}

class CaptionsFit : public ::testing::TestWithParam<FontCase> {
 protected:
  void SetUp() override {
    const FontCase& c = GetParam();
    QFont font(QString::fromLatin1(c.family));
    if (c.points > 0) {
      font.setPointSizeF(c.points);
    } else {
      font.setPixelSize(c.pixels);
    }
    saved_ = QApplication::font();
    QApplication::setFont(font);
  }
  void TearDown() override { QApplication::setFont(saved_); }

 private:
  QFont saved_;
};

TEST_P(CaptionsFit, EveryCaptionIsWholeInBothLayoutsOnEveryScreen) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    frmHalvora window([&] { return screen.metrics; });
    window.tmr0().Stop();
    window.lblInterval()->setText(QStringLiteral("Interval  =  65535  ms"));
    for (QPushButton* button : {window.cmdSet_Refresh(), window.cmdExit(), window.cmdFullScreen()}) {
      ExpectWhole(*button);
    }
    ExpectWhole(*window.lblInterval());
    window.cmdFullScreen_Click();
    ExpectWhole(*window.cmdFullScreen());
  }
}

INSTANTIATE_TEST_SUITE_P(DesktopFonts, CaptionsFit, ::testing::ValuesIn(kDesktopFonts), halvora::testing::CaseName());

// A desktop font that already fits is kept as it is.
TEST(CaptionFont, ASmallDesktopFontIsKept) {
  const QFont saved = QApplication::font();
  QFont small(QStringLiteral("DejaVu Sans"));
  small.setPointSizeF(6.5);
  QApplication::setFont(small);
  {
    frmHalvora window(halvora::testing::FullHdScreen);
    EXPECT_EQ(window.cmdFullScreen()->font().pointSizeF(), 6.5);
    EXPECT_EQ(window.lblInterval()->font().pointSizeF(), 6.5);
  }
  QApplication::setFont(saved);
}

}  // namespace
}  // namespace halvora
