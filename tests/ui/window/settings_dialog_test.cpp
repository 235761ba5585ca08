// The settings sequence on the real window with real modal prompts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "tests/ui/toolkit/gui_test_support.h"
#include "tests/ui/window/answer_prompts.h"
#include "ui/logic/settings_sequence.h"
#include "ui/toolkit/short_date.h"
#include "ui/window/main_window.h"
#include "ui/window/settings_dialog_host.h"

namespace halvora {
namespace {

using halvora::testing::AnswerNextPrompt;
using halvora::testing::AnswerPrompts;
using halvora::testing::FullHdScreen;
using halvora::testing::ShowActive;

// What a prompt showed when it opened.
struct Seen {
  QString title;
  QString label;
  QString default_answer;
  QPoint place;
  QSize size;
  int label_height = 0;
  int line_spacing = 0;
};

// Records in `seen` what each prompt showed.
std::function<void(QInputDialog&)> RecordIn(std::vector<Seen>* seen) {
  return [seen](QInputDialog& dialog) {
    const auto* label = dialog.findChild<QLabel*>();
    seen->push_back({dialog.windowTitle(), dialog.labelText(), dialog.textValue(), dialog.pos(), dialog.size(),
                     label != nullptr ? label->height() : 0, QFontMetrics(dialog.font()).lineSpacing()});
  };
}

TEST(SettingsDialogs, EnterOpensTheFirstPromptWithTheDateAsTitleAtItsPlace) {
  frmHalvora window(FullHdScreen);
  ASSERT_TRUE(ShowActive(window));
  std::vector<Seen> seen;
  AnswerPrompts({QStringLiteral("abc"), QStringLiteral("11.5"), QString()}, RecordIn(&seen));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

  ASSERT_EQ(seen.size(), 3u) << "abc is refused and the prompt comes again";
  for (const Seen& s : seen) EXPECT_EQ(s.title, TodayShortDate());
  EXPECT_EQ(seen[0].label, QStringLiteral("Enter an Increment from 1 to 65535"));
  EXPECT_EQ(seen[0].default_answer, QStringLiteral("100"));
  EXPECT_EQ(seen[1].default_answer, QStringLiteral("100"));
  // Where the layout asks, moved left and up as far as it takes to stand
  // on the screen (the offscreen one is smaller than the layout's).
  const QPoint asked = window.Twips().ToPixels(0.65 * window.Field().W(), 0.7 * window.Field().H());
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(seen[0].place, QPoint(std::min(asked.x(), area.right() + 1 - seen[0].size.width()),
                                  std::min(asked.y(), area.bottom() + 1 - seen[0].size.height())));
  EXPECT_EQ(window.tmr0().Interval(), 12);
  EXPECT_EQ(window.lblInterval()->text(), QStringLiteral("Interval  =  11.5  ms"));
}

TEST(SettingsDialogs, AYesNoPromptShowsItsFourLinesOnFourLines) {
  frmHalvora window(FullHdScreen);
  ASSERT_TRUE(ShowActive(window));
  std::vector<Seen> seen;
  AnswerPrompts({QStringLiteral("100"), QString()}, RecordIn(&seen));
  window.cmdSet_Refresh()->click();

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].label, QStringLiteral("Start L1 @ L0CM?\n"
                                          "     True - t or word beginning with t\n"
                                          "     Cancel - click Cancel or leave a blank\n"
                                          "     False - anything else"));
  EXPECT_GE(seen[1].label_height, 4 * seen[1].line_spacing);
  EXPECT_EQ(seen[1].default_answer, QStringLiteral("True"));
}

TEST(SettingsDialogs, TicksGoOnWhileAPromptIsOpenAndSeeEarlierAnswers) {
  frmHalvora window(FullHdScreen);
  ASSERT_TRUE(ShowActive(window));
  int ticks_while_open = 0;
  bool dynamics_seen_by_ticks = true;
  QObject::connect(&window, &frmHalvora::Ticked, [&] {
    if (QApplication::activeModalWidget() == nullptr) return;
    ++ticks_while_open;
    dynamics_seen_by_ticks = window.Field().Params().L0_to_L1_Dynamics;
  });
  // Interval 5 ms and dynamics off; then the decay prompt stands open for a while.
  AnswerNextPrompt([&](QInputDialog& dialog) {
    dialog.setTextValue(QStringLiteral("5"));
    AnswerNextPrompt([&](QInputDialog& start) {
      AnswerNextPrompt([&](QInputDialog& dynamics) {
        AnswerNextPrompt([&](QInputDialog& decay) {
          const int before = ticks_while_open;
          EXPECT_TRUE(halvora::testing::WaitUntil([&] { return ticks_while_open >= before + 5; }));
          decay.reject();
        });
        dynamics.setTextValue(QStringLiteral("f"));
        dynamics.accept();
      });
      start.accept();
    });
    dialog.accept();
  });
  window.cmdSet_Refresh()->click();

  EXPECT_GE(ticks_while_open, 5);
  EXPECT_FALSE(dynamics_seen_by_ticks);
  EXPECT_EQ(window.tmr0().Interval(), 5);
}

TEST(SettingsDialogs, EscapeInAPromptEndsTheSequenceButNotTheProgram) {
  frmHalvora window(FullHdScreen);
  ASSERT_TRUE(ShowActive(window));
  std::vector<Seen> seen;
  AnswerPrompts({QStringLiteral("250"), QStringLiteral("f"), QString()}, RecordIn(&seen));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
  ASSERT_TRUE(halvora::testing::WaitUntil([&] { return seen.size() == 3; }));
  QTest::qWait(50);

  EXPECT_EQ(window.tmr0().Interval(), 250);
  EXPECT_FALSE(window.Field().Params().L1_Start_At_L0_CM);
  EXPECT_TRUE(window.Field().Params().L0_to_L1_Dynamics);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.tmr0().IsActive());
}

TEST(SettingsDialogs, ADecimalCommaLocaleReadsAndOffersNumbersItsWay) {
  frmHalvora window(FullHdScreen);
  SettingsDialogHost german(window.SettingsParts(), QLocale(QLocale::German, QLocale::Germany));
  window.SetSettingsSequence([&] { SettingsSequence(window.Field(), german).Run(); });
  ASSERT_TRUE(ShowActive(window));
  std::vector<Seen> seen;
  AnswerPrompts({QStringLiteral("10,5"), QStringLiteral("t"), QStringLiteral("t"), QStringLiteral("3"),
                 QStringLiteral("2,5"), QStringLiteral("t"), QStringLiteral("0,5"), QString()},
                RecordIn(&seen));
  window.cmdSet_Refresh()->click();

  ASSERT_EQ(seen.size(), 8u);
  EXPECT_EQ(window.tmr0().Interval(), 10);
  EXPECT_EQ(window.lblInterval()->text(), QStringLiteral("Interval  =  10,5  ms"));
  EXPECT_EQ(window.Field().Params().Mag0, 2.5f);
  EXPECT_EQ(seen[6].default_answer, QStringLiteral("0,01"));
  EXPECT_EQ(window.Field().GroupOf(Group::A).coefficient.Number(), 0.5);
  EXPECT_EQ(window.Field().GroupOf(Group::A).coefficient.Typed(), "0,5");
}

}  // namespace
}  // namespace halvora
