// The main window driven through its real widgets: layout, start-up, ticks,
// full screen, keyboard and the end of the program.
#include "ui/window/main_window.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/named_cases.h"
#include "tests/ui/toolkit/gui_test_support.h"
#include "ui/logic/tick_schedule.h"
#include "ui/toolkit/short_date.h"
#include "ui/toolkit/text_prompt.h"
#include "ui/window/held_text_label.h"
#include "ui/window/star_frame.h"

namespace halvora {
namespace {

using halvora::testing::FullHdScreen;
using halvora::testing::ShowActive;
using halvora::testing::WaitUntil;

struct LayoutCase {
  const char* name;
  ScreenMetrics screen;
  QRect full_screen_button, exit_button, refresh_button, frame, interval_label;
  float h, w;
};

HALVORA_PRINT_CASE_BY_NAME(LayoutCase)

// Pixels are the twips figures of the layout, each snapped on its own.
const LayoutCase kLayouts[] = {
    // 28800 x 16200 twips, 15 twips a pixel.
    {"FullHd96Dpi", ScreenOfPixels(1920, 1080, 96), QRect(1816, 1040, 97, 33), QRect(1713, 1040, 97, 33),
     QRect(1609, 1040, 97, 33), QRect(7, 7, 1907, 1027), QRect(7, 1048, 168, 23), 16200 - 300 - 2 * 495,
     28800 - 200 - 495},
    // 16392 x 9216 twips, 12 twips a pixel.
    {"Laptop120Dpi", ScreenOfPixels(1366, 768, 120), QRect(1236, 718, 121, 41), QRect(1107, 718, 121, 41),
     QRect(977, 718, 121, 41), QRect(8, 8, 1349, 702), QRect(8, 728, 210, 29), 9216 - 300 - 2 * 495, 16392 - 200 - 495},
};

class WindowLayoutOnScreen : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(WindowLayoutOnScreen, ControlsAndFieldExtentFollowTheScreen) {
  const LayoutCase& c = GetParam();
  frmHalvora window([&] { return c.screen; });
  EXPECT_EQ(window.geometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(window.geometry().size(),
            c.screen.scale.ToPixels(TwipsRect{0, 0, c.screen.size.width, c.screen.size.height}).size());
  EXPECT_EQ(window.cmdFullScreen()->geometry(), c.full_screen_button);
  EXPECT_EQ(window.cmdExit()->geometry(), c.exit_button);
  EXPECT_EQ(window.cmdSet_Refresh()->geometry(), c.refresh_button);
  EXPECT_EQ(window.fraHalvora()->geometry(), c.frame);
  EXPECT_EQ(window.lblInterval()->geometry(), c.interval_label);
  EXPECT_EQ(window.Field().H(), c.h);
  EXPECT_EQ(window.Field().W(), c.w);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowLayoutOnScreen, ::testing::ValuesIn(kLayouts), halvora::testing::CaseName());

TEST(MainWindowStartUp, ModelIsResetAndEveryStarHidden) {
  frmHalvora window(FullHdScreen);
  const StarField& field = window.Field();
  const Parameters& p = field.Params();
  EXPECT_TRUE(p.L1_Start_At_L0_CM && p.L0_to_L1_Dynamics && p.L0_Hidden);
  EXPECT_EQ(p.Mag0, 1.0f);
  EXPECT_EQ(p.L1_DecayFactor, 3);
  for (int i = 0; i < kLevel0StarCount; ++i) {
    const Star& star = field.Level0(i);
    EXPECT_FALSE(star.Visible);
    EXPECT_EQ(star.Width, 250.0f);
    EXPECT_EQ(star.Height, 250.0f);
    EXPECT_EQ(star.FillColor, kActiveBorder);
  }
  for (Group g : kAllGroups) {
    for (int j = 0; j < kStarsPerGroup; ++j) {
      EXPECT_FALSE(field.Level1(g, j).Visible);
      EXPECT_EQ(field.Level1(g, j).Width, 495.0f);
      EXPECT_EQ(field.Level1(g, j).FillColor, kLevel1Colors[static_cast<std::size_t>(GroupIndex(g))]);
      EXPECT_EQ(field.GroupOf(g).weight[static_cast<std::size_t>(j)], 0.0);
    }
  }
}

TEST(MainWindowStartUp, ControlsCarryTheirCaptionsAndTheTimerRunsAt100Ms) {
  frmHalvora window(FullHdScreen);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("The Halvora"));
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(window.cmdSet_Refresh()->text(), QStringLiteral("&Refresh"));
  EXPECT_EQ(window.cmdExit()->text(), QStringLiteral("E&xit"));
  EXPECT_EQ(window.cmdFullScreen()->text(), QStringLiteral("F&ull Screen"));
  EXPECT_EQ(window.fraHalvora()->Caption(), QStringLiteral("The Universe"));
  EXPECT_EQ(window.lblInterval()->text(), QStringLiteral("Interval  =  100  ms"));
  EXPECT_TRUE(window.lblCount()->isHidden());
  EXPECT_EQ(window.tmr0().Interval(), 100);
  EXPECT_TRUE(window.tmr0().IsActive());
}

// Shows the window and waits until it has the keyboard.
TEST(MainWindowKeyboard, FocusStartsOnRefreshAndTabGoesExitThenFullScreen) {
  frmHalvora window(FullHdScreen);
  ASSERT_TRUE(ShowActive(window));
  EXPECT_EQ(QApplication::focusWidget(), window.cmdSet_Refresh());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window.cmdExit());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window.cmdFullScreen());
}

TEST(MainWindowTick, Tmr0RunsTheTickAndPutsItsCaptionIntoLblCount) {
  frmHalvora window(FullHdScreen);
  int ticks = 0;
  QObject::connect(&window, &frmHalvora::Ticked, [&] { ++ticks; });
  ASSERT_TRUE(WaitUntil([&] { return ticks >= 1; }));
  const std::string_view caption = window.Field().CountCaption();
  EXPECT_EQ(window.lblCount()->HeldText(), caption);
  EXPECT_TRUE(window.lblCount()->HeldText().starts_with("Zero count = "));
  EXPECT_TRUE(window.lblCount()->isHidden());
}

TEST(MainWindowTick, PaintsAreHeldToTheDisplayRateWhileTicksRunAtOneMillisecond) {
  frmHalvora window(FullHdScreen);
  ASSERT_TRUE(ShowActive(window));
  int ticks = 0;
  QObject::connect(&window, &frmHalvora::Ticked, [&] { ++ticks; });
  testing::PaintCount counter;
  window.fraHalvora()->installEventFilter(&counter);
  window.tmr0().SetInterval(1);
  QElapsedTimer elapsed;
  elapsed.start();
  ASSERT_TRUE(WaitUntil([&] { return ticks >= 300; }));
  // At most one paint per display frame, whatever the tick rate (one more
  // for the first, which is not held back).
  EXPECT_LE(counter.paints, elapsed.elapsed() * kNanosPerMilli / kDisplayFrameNs + 2);
  EXPECT_GT(counter.paints, 0);
}

// Normal layout figures on the 1920 x 1080 screen at 96 DPI.
constexpr float kSH = 16200;
constexpr float kSW = 28800;

TEST(MainWindowFullScreen, RoundTripSetsGeometryExtentCaptionsAndFocus) {
  frmHalvora window(FullHdScreen);
  ASSERT_TRUE(ShowActive(window));
  QTest::mouseClick(window.cmdFullScreen(), Qt::LeftButton);
  EXPECT_EQ(window.cmdFullScreen()->text(), QStringLiteral("Close F&ull Screen"));
  EXPECT_EQ(window.fraHalvora()->geometry(), QRect(0, 0, 1920, 1080));
  EXPECT_EQ(window.fraHalvora()->Caption(), QString());
  EXPECT_EQ(window.Field().H(), kSH - 250);
  EXPECT_EQ(window.Field().W(), kSW - 250);
  EXPECT_EQ(QApplication::focusWidget(), window.cmdFullScreen());

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // the focus stayed: Space goes back
  EXPECT_EQ(window.cmdFullScreen()->text(), QStringLiteral("F&ull Screen"));
  EXPECT_EQ(window.fraHalvora()->geometry(), QRect(7, 7, 1907, 1027));
  EXPECT_EQ(window.fraHalvora()->Caption(), QStringLiteral("The Universe"));
  EXPECT_EQ(window.Field().H(), kSH - 300 - 495 - 250);
  EXPECT_EQ(window.Field().W(), kSW - 200 - 250);
  EXPECT_EQ(QApplication::focusWidget(), window.cmdSet_Refresh());
}

TEST(MainWindowFullScreen, FrameCoversEveryControlButTheFullScreenButton) {
  frmHalvora window(FullHdScreen);
  window.cmdFullScreen_Click();
  auto at = [&](QWidget* control) { return window.childAt(control->geometry().center()); };
  EXPECT_EQ(at(window.cmdFullScreen()), window.cmdFullScreen());
  EXPECT_EQ(at(window.cmdExit()), window.fraHalvora());
  EXPECT_EQ(at(window.cmdSet_Refresh()), window.fraHalvora());
  EXPECT_EQ(at(window.lblInterval()), window.fraHalvora());
  EXPECT_FALSE(window.cmdExit()->isHidden());  // covered, not hidden
}

TEST(MainWindowFullScreen, UnknownCaptionChangesNothing) {
  frmHalvora window(FullHdScreen);
  window.cmdFullScreen()->setText(QStringLiteral("f&ull screen"));
  window.cmdFullScreen_Click();
  EXPECT_EQ(window.fraHalvora()->geometry(), QRect(7, 7, 1907, 1027));
  EXPECT_EQ(window.Field().H(), kSH - 300 - 2 * 495);
}

struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

HALVORA_PRINT_CASE_BY_NAME(KeyCase)

class RefreshKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(RefreshKeys, RunTheSettingsSequence) {
  const KeyCase& c = GetParam();
  frmHalvora window(FullHdScreen);
  int runs = 0;
  window.SetSettingsSequence([&] { ++runs; });
  ASSERT_TRUE(ShowActive(window));
  QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
  // An access key presses the button visibly before it clicks.
  EXPECT_TRUE(WaitUntil([&] { return runs > 0; }));
  QTest::qWait(200);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(window.tmr0().IsActive());
}

INSTANTIATE_TEST_SUITE_P(Keys, RefreshKeys,
                         ::testing::Values(KeyCase{"Enter", Qt::Key_Return, Qt::NoModifier},
                                           KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
                                           KeyCase{"Space", Qt::Key_Space, Qt::NoModifier},
                                           KeyCase{"AltR", Qt::Key_R, Qt::AltModifier}),
                         halvora::testing::CaseName());

TEST(MainWindowKeyboard, AltUTogglesFullScreen) {
  frmHalvora window(FullHdScreen);
  ASSERT_TRUE(ShowActive(window));
  const QString full = QStringLiteral("Close F&ull Screen");
  const QString normal = QStringLiteral("F&ull Screen");
  // An access key presses the button visibly before it clicks.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
  EXPECT_TRUE(WaitUntil([&] { return window.cmdFullScreen()->text() == full; }));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
  EXPECT_TRUE(WaitUntil([&] { return window.cmdFullScreen()->text() == normal; }));
  EXPECT_EQ(window.Field().H(), kSH - 300 - 495 - 250);
}

struct EndCase {
  const char* name;
  bool full_screen;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

HALVORA_PRINT_CASE_BY_NAME(EndCase)

class EndKeys : public ::testing::TestWithParam<EndCase> {};

// Each case runs in a process of its own (CTest runs every test alone), so
// leaving the event loop here ends nothing else.
TEST_P(EndKeys, EndTheProgramAndNoTickRunsAfter) {
  const EndCase& c = GetParam();
  frmHalvora window(FullHdScreen);
  ASSERT_TRUE(ShowActive(window));
  if (c.full_screen) window.cmdFullScreen_Click();
  window.tmr0().SetInterval(1);
  int ticks = 0;
  QObject::connect(&window, &frmHalvora::Ticked, [&] { ++ticks; });

  constexpr int kNotEnded = 99;
  QEventLoop loop;
  QTimer::singleShot(20, [&] { QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers); });
  QTimer::singleShot(5000, [&] { loop.exit(kNotEnded); });
  EXPECT_EQ(loop.exec(), 0);
  const int ticks_at_end = ticks;
  EXPECT_GT(ticks_at_end, 0);
  EXPECT_FALSE(window.tmr0().IsActive());
  EXPECT_FALSE(window.isVisible());
  QTest::qWait(20);
  EXPECT_EQ(ticks, ticks_at_end);
}

INSTANTIATE_TEST_SUITE_P(Keys, EndKeys,
                         ::testing::Values(EndCase{"Escape", false, Qt::Key_Escape, Qt::NoModifier},
                                           EndCase{"EscapeInFullScreen", true, Qt::Key_Escape, Qt::NoModifier},
                                           EndCase{"AltX", false, Qt::Key_X, Qt::AltModifier},
                                           EndCase{"AltXInFullScreen", true, Qt::Key_X, Qt::AltModifier}),
                         halvora::testing::CaseName());

TEST(MainWindowKeyboard, EscapeInAPromptCancelsOnlyThePrompt) {
  frmHalvora window(FullHdScreen);
  QString answer = QStringLiteral("not asked");
  window.SetSettingsSequence([&] {
    TextPrompt prompt;
    prompt.prompt = QStringLiteral("Enter an Increment from 1 to 65535");
    prompt.title = TodayShortDate();
    prompt.default_answer = QStringLiteral("100");
    answer = ShowTextPrompt(&window, prompt, window.Twips());
  });
  ASSERT_TRUE(ShowActive(window));
  halvora::testing::AnswerNextPrompt(
      [](QInputDialog& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape); });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(answer, QString());
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.tmr0().IsActive());
}

}  // namespace
}  // namespace halvora
