// The prompts and the interval label speak one digit set, the user's
// locale's: every value offered, the interval label and the refusal lines,
// and every offered default reads back as the value it shows.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "tests/ui/toolkit/gui_test_support.h"
#include "tests/ui/window/accept_every_default.h"
#include "tests/ui/window/answer_prompts.h"
#include "ui/logic/settings_table.h"
#include "ui/logic/starting_values.h"
#include "ui/window/main_window.h"

namespace halvora {
namespace {

using halvora::testing::AcceptEveryDefault;
using halvora::testing::AnswerPrompts;
using halvora::testing::DefaultLocale;
using halvora::testing::FullHdScreen;
using halvora::testing::ShowActive;

// Every digit in `text` is one of the locale's ten.
bool InLocaleDigits(const QString& text, const QLocale& locale) {
  const char32_t zero = locale.zeroDigit().toUcs4().front();
  for (const char32_t c : text.toUcs4()) {
    if (QChar::isDigit(c) && (c < zero || c > zero + 9)) return false;
  }
  return true;
}

struct LocaleCase {
  const char* name;
  QLocale locale;
};

std::vector<LocaleCase> Locales() {
  return {{"C", QLocale::c()},
          {"English", QLocale(QLocale::English, QLocale::UnitedStates)},
          {"German", QLocale(QLocale::German, QLocale::Germany)},
          {"Arabic (Egypt)", QLocale(QLocale::Arabic, QLocale::Egypt)},
          {"Persian", QLocale(QLocale::Persian, QLocale::Iran)},
          {"Hebrew", QLocale(QLocale::Hebrew, QLocale::Israel)},
          {"Marathi", QLocale(QLocale::Marathi, QLocale::India)}};
}

TEST(PromptDigits, LabelAndEveryOfferedValueUseTheLocalesDigitsAndReadBack) {
  for (const LocaleCase& c : Locales()) {
    SCOPED_TRACE(c.name);
    DefaultLocale pinned(c.locale);
    // Negative and very large values too: some locales write those with
    // bidirectional marks or an exponent word of their own.
    StartingValues start;
    start.Give("decay-factor", -5);
    start.Give("magnification", 1e20f);
    start.Give("coefficient-b", -0.25);
    frmHalvora window(start, FullHdScreen);
    ASSERT_TRUE(ShowActive(window));
    const QString hundred = c.locale.toString(100);
    EXPECT_EQ(window.lblInterval()->text(), QStringLiteral("Interval  =  ") + hundred + QStringLiteral("  ms"));

    const StarField before = window.Field();
    const std::vector<QString> offered = AcceptEveryDefault(window);
    ASSERT_EQ(offered.size(), kSettingCount);
    EXPECT_EQ(offered[0], hundred);
    for (const QString& value : offered) EXPECT_TRUE(InLocaleDigits(value, c.locale)) << value.toStdString();

    EXPECT_EQ(window.tmr0().Interval(), 100);
    EXPECT_EQ(window.Field().Params().L1_DecayFactor, -5);
    EXPECT_EQ(window.Field().Params().Mag0, 1e20f);
    for (Group g : kAllGroups) {
      EXPECT_EQ(window.Field().GroupOf(g).coefficient.Number(), before.GroupOf(g).coefficient.Number());
    }
  }
}

// What a prompt showed: its own text and, under the input line, the reason.
struct Showing {
  QString prompt;
  QString offered;
  QString reason;  // empty when no reason line is visible
  bool reason_below_input = false;
};

Showing Look(QInputDialog& dialog) {
  Showing showing{dialog.labelText(), dialog.textValue(), {}, false};
  const auto* input = dialog.findChild<QLineEdit*>();
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->text() == dialog.labelText() || !label->isVisible()) continue;
    showing.reason = label->text();
    showing.reason_below_input = label->geometry().top() >= input->geometry().bottom();
  }
  return showing;
}

// Types each answer into the next prompt and records every showing; the
// showing after the last answer is cancelled with Esc.
std::vector<Showing> Answer(frmHalvora& window, std::vector<QString> answers) {
  std::vector<Showing> shown;
  answers.push_back(QString());
  AnswerPrompts(std::move(answers), [&shown](QInputDialog& dialog) { shown.push_back(Look(dialog)); });
  window.cmdSet_Refresh()->click();
  return shown;
}

struct RefusalCase {
  const char* name;
  QLocale locale;
  QString answer;
  QString reason;
};

TEST(PromptRefusal, TheRealPromptShowsWhyUnderItsInputLine) {
  const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
  QLocale arabic_digits = arabic;  // numbers are written without group separators
  arabic_digits.setNumberOptions(QLocale::OmitGroupSeparator);
  const std::vector<RefusalCase> cases = {
      {"German point", QLocale(QLocale::German, QLocale::Germany), QStringLiteral("0.5"),
       QStringLiteral("\u2068'0.5'\u2069 is not a number here; use a comma for decimals")},
      {"English comma", QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("2,5"),
       QStringLiteral("\u2068'2,5'\u2069 is not a number here; use a point for decimals")},
      {"German out of range", QLocale(QLocale::German, QLocale::Germany), QStringLiteral("0"),
       QStringLiteral("must be from 1 to 65535")},
      {"Arabic out of range", arabic, QStringLiteral("0"),
       QStringLiteral("must be from ") + arabic_digits.toString(1) + QStringLiteral(" to ") +
           arabic_digits.toString(65535)},
      {"Arabic point", arabic, QStringLiteral("0.5"),
       QStringLiteral("\u2068'0.5'\u2069 is not a number here; use '") + arabic.decimalPoint() +
           QStringLiteral("' for decimals")},
      {"markup stays text", QLocale::c(), QStringLiteral("<b>5</b>"),
       QStringLiteral("\u2068'<b>5</b>'\u2069 is not a number")},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    DefaultLocale pinned(c.locale);
    frmHalvora window(FullHdScreen);
    ASSERT_TRUE(ShowActive(window));
    const std::vector<Showing> shown = Answer(window, {c.answer});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].reason, QString()) << "the first showing is unchanged";
    EXPECT_EQ(shown[1].reason.toStdString(), c.reason.toStdString());
    EXPECT_TRUE(shown[1].reason_below_input);
    EXPECT_EQ(shown[1].prompt, shown[0].prompt);
    EXPECT_EQ(shown[1].offered, shown[0].offered);
    EXPECT_EQ(window.tmr0().Interval(), 100);
  }
}

TEST(PromptRefusal, TheNextPromptAfterAnAcceptedAnswerShowsNoReason) {
  DefaultLocale pinned(QLocale(QLocale::German, QLocale::Germany));
  frmHalvora window(FullHdScreen);
  ASSERT_TRUE(ShowActive(window));
  const std::vector<Showing> shown = Answer(window, {QStringLiteral("abc"), QStringLiteral("10,5")});
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1].reason, QStringLiteral("\u2068'abc'\u2069 is not a number"));
  EXPECT_EQ(shown[2].reason, QString());
  EXPECT_EQ(window.tmr0().Interval(), 10);
  EXPECT_EQ(window.lblInterval()->text(), QStringLiteral("Interval  =  10,5  ms"));
}

}  // namespace
}  // namespace halvora
