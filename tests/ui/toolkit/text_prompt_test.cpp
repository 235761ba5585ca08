// The modal text prompt: its answer, its lines, and that timers run meanwhile.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "tests/ui/toolkit/gui_test_support.h"
#include "ui/toolkit/clock_timer.h"
#include "ui/toolkit/text_prompt.h"

namespace halvora {
namespace {

using halvora::testing::AnswerNextPrompt;

TextPrompt Request() {
  TextPrompt request;
  request.prompt = QStringLiteral("DecayFactor");
  request.title = QStringLiteral("13/12/26");
  request.default_answer = QStringLiteral("3");
  request.left = 1500;
  request.top = 3000;
  return request;
}

TEST(TextPrompt, OkReturnsTheTypedTextAndShowsTitleDefaultAndPlace) {
  QWidget owner;
  QString title;
  QString offered;
  QPoint place;
  AnswerNextPrompt([&](QInputDialog& dialog) {
    title = dialog.windowTitle();
    offered = dialog.textValue();
    place = dialog.pos();
    auto* line = dialog.findChild<QLineEdit*>();
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("  Tomorrow "));
    QTest::keyClick(line, Qt::Key_Return);
  });
  EXPECT_EQ(ShowTextPrompt(&owner, Request(), TwipsScale(96)), QStringLiteral("  Tomorrow "));
  EXPECT_EQ(title, QStringLiteral("13/12/26"));
  EXPECT_EQ(offered, QStringLiteral("3"));
  EXPECT_EQ(place, QPoint(100, 200));
}

TEST(TextPrompt, AcceptingTheDefaultReturnsIt) {
  QWidget owner;
  AnswerNextPrompt([](QInputDialog& dialog) { dialog.accept(); });
  EXPECT_EQ(ShowTextPrompt(&owner, Request(), TwipsScale(96)), QStringLiteral("3"));
}

TEST(TextPrompt, EscapeAndCancelReturnTheEmptyText) {
  for (bool escape : {true, false}) {
    QWidget owner;
    AnswerNextPrompt([escape](QInputDialog& dialog) {
      if (escape) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
      } else {
        dialog.reject();
      }
    });
    EXPECT_EQ(ShowTextPrompt(&owner, Request(), TwipsScale(96)), QString()) << (escape ? "Esc" : "Cancel");
  }
}

TEST(TextPrompt, LoneCarriageReturnsSeparateLines) {
  QWidget owner;
  TextPrompt request = Request();
  request.prompt = QStringLiteral("Start L1 @ L0CM?\r     True - t or word beginning with t\r     Cancel - click "
                                  "Cancel or leave a blank\r     False - anything else");
  QString shown;
  AnswerNextPrompt([&](QInputDialog& dialog) {
    shown = dialog.labelText();
    dialog.reject();
  });
  ShowTextPrompt(&owner, request, TwipsScale(96));
  EXPECT_EQ(shown.split(QLatin1Char('\n')).size(), 4);
  EXPECT_FALSE(shown.contains(QLatin1Char('\r')));
  EXPECT_TRUE(shown.startsWith(QStringLiteral("Start L1 @ L0CM?\n     True")));
}

TEST(WithLineFeeds, MakesEverySeparatorOneLineFeed) {
  EXPECT_EQ(WithLineFeeds(QStringLiteral("a\rb\r\nc\nd")), QStringLiteral("a\nb\nc\nd"));
  EXPECT_EQ(WithLineFeeds(QStringLiteral("a\r\rb")), QStringLiteral("a\n\nb"));
}

TEST(TextPrompt, TimersKeepExpiringWhileItIsOpen) {
  QWidget owner;
  int runs = 0;
  ClockTimer timer([&] { ++runs; });
  timer.SetInterval(1);
  timer.Start();
  int runs_seen_open = 0;
  AnswerNextPrompt([&](QInputDialog& dialog) {
    const int before = runs;
    halvora::testing::WaitUntil([&] { return runs >= before + 3; });
    runs_seen_open = runs - before;
    dialog.reject();
  });
  ShowTextPrompt(&owner, Request(), TwipsScale(96));
  EXPECT_GE(runs_seen_open, 3);
}

}  // namespace
}  // namespace halvora
