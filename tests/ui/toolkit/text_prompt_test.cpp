// The modal text prompt: its answer, its lines, and that timers run meanwhile.
#include "ui/toolkit/text_prompt.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "tests/ui/toolkit/gui_test_support.h"
#include "ui/toolkit/clock_timer.h"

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
  request.prompt = QStringLiteral(
      "Start L1 @ L0CM?\r     True - t or word beginning with t\r     Cancel - click "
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

// What a prompt showed of a refusal: the line's text and place, and whether
// the input line carries it for a screen reader.
struct RefusalSeen {
  bool present = false;
  QString text;
  QString prompt;
  bool below_input = false;
  bool plain_text = false;
  QString input_description;
};

RefusalSeen ShowWithRefusal(const QString& refusal) {
  QWidget owner;
  TextPrompt request = Request();
  request.refusal = refusal;
  RefusalSeen seen;
  AnswerNextPrompt([&](QInputDialog& dialog) {
    const auto* input = dialog.findChild<QLineEdit*>();
    seen.prompt = dialog.labelText();
    seen.input_description = input->accessibleDescription();
    if (const auto* line = dialog.findChild<QLabel*>(QStringLiteral("lblRefusal"))) {
      seen.present = line->isVisible();
      seen.text = line->text();
      seen.below_input = line->geometry().top() >= input->geometry().bottom();
      seen.plain_text = line->textFormat() == Qt::PlainText;
    }
    dialog.reject();
  });
  ShowTextPrompt(&owner, request, TwipsScale(96));
  return seen;
}

TEST(TextPrompt, ARefusalIsOnePlainLineUnderTheInputLine) {
  const QString reason = QStringLiteral("'<b>0.5</b>' is not a number here; use a comma for decimals");
  const RefusalSeen seen = ShowWithRefusal(reason);
  EXPECT_TRUE(seen.present);
  EXPECT_EQ(seen.text, reason);
  EXPECT_TRUE(seen.below_input);
  EXPECT_TRUE(seen.plain_text) << "it quotes what the user typed";
  EXPECT_EQ(seen.input_description, reason) << "a screen reader says it with the input line";
  EXPECT_EQ(seen.prompt, QStringLiteral("DecayFactor")) << "the prompt's own text stays";
}

TEST(TextPrompt, WithoutARefusalThereIsNoSuchLine) {
  const RefusalSeen seen = ShowWithRefusal(QString());
  EXPECT_FALSE(seen.present);
  EXPECT_EQ(seen.input_description, QString());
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
