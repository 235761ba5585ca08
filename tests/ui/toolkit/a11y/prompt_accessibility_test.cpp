// What assistive technology gets from an open prompt: a modal dialog, and an
// answer field whose every text query returns and whose default is read whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QAccessible>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "tests/named_cases.h"
#include "tests/ui/toolkit/a11y/drawn_text.h"
#include "tests/ui/toolkit/gui_test_support.h"
#include "ui/toolkit/text_prompt.h"
#include "ui/toolkit/twips_scale.h"

namespace halvora {
namespace {

using halvora::testing::AnswerNextPrompt;
using halvora::testing::FirstCharacterLeft;

// Opens a real prompt offering `default_answer`, runs `inspect` on it while it
// is open, then cancels it.
void WhilePromptIsOpen(const QString& default_answer, const std::function<void(QInputDialog&)>& inspect) {
  QWidget owner;
  TextPrompt request;
  request.prompt = QStringLiteral("Enter an Increment from 1 to 65535");
  request.title = QStringLiteral("13/12/26");
  request.default_answer = default_answer;
  AnswerNextPrompt([&inspect](QInputDialog& dialog) {
    inspect(dialog);
    dialog.reject();
  });
  ShowTextPrompt(&owner, request, TwipsScale(96));
}

QAccessibleInterface* FieldOf(QInputDialog& dialog) {
  return QAccessible::queryAccessibleInterface(dialog.findChild<QLineEdit*>());
}

struct Boundary {
  QAccessible::TextBoundaryType type;
  const char* name;
};
constexpr Boundary kBoundaries[] = {
    {QAccessible::CharBoundary, "character"},    {QAccessible::WordBoundary, "word"},
    {QAccessible::SentenceBoundary, "sentence"}, {QAccessible::ParagraphBoundary, "paragraph"},
    {QAccessible::LineBoundary, "line"},         {QAccessible::NoBoundary, "none"},
};

enum class Query { kAt, kBefore, kAfter };
constexpr Query kQueries[] = {Query::kAt, Query::kBefore, Query::kAfter};
const char* NameOf(Query query) {
  switch (query) {
    case Query::kAt:
      return "at";
    case Query::kBefore:
      return "before";
    case Query::kAfter:
      return "after";
  }
  return "?";
}

QString Ask(QAccessibleTextInterface& text, Query query, int offset, QAccessible::TextBoundaryType boundary, int* start,
            int* end) {
  switch (query) {
    case Query::kAt:
      return text.textAtOffset(offset, boundary, start, end);
    case Query::kBefore:
      return text.textBeforeOffset(offset, boundary, start, end);
    case Query::kAfter:
      return text.textAfterOffset(offset, boundary, start, end);
  }
  return {};
}

struct FieldCase {
  const char* name;
  const char* text;
};

HALVORA_PRINT_CASE_BY_NAME(FieldCase)

class PromptField : public ::testing::TestWithParam<FieldCase> {};
// Answers with at least one character.
class PromptAnswer : public ::testing::TestWithParam<FieldCase> {};

// The caret of a freshly offered default sits at its end, where Qt 6.4 loops
// for ever on a word or sentence query; a hang here fails by CTest's timeout.
TEST_P(PromptField, EveryBoundaryAtEveryOffsetIncludingTheEndReturnsAPieceOfTheAnswer) {
  const QString answer = QString::fromUtf8(GetParam().text);
  const int length = static_cast<int>(answer.size());
  WhilePromptIsOpen(answer, [&](QInputDialog& dialog) {
    QAccessibleTextInterface* text = FieldOf(dialog)->textInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->cursorPosition(), length);
    for (const Boundary& boundary : kBoundaries) {
      for (Query query : kQueries) {
        // -2 is the caret and -1 the end, by Qt's convention.
        for (int offset = -2; offset <= length + 1; ++offset) {
          SCOPED_TRACE(std::string(NameOf(query)) + " " + boundary.name + " offset " + std::to_string(offset));
          int start = -9;
          int end = -9;
          const QString piece = Ask(*text, query, offset, boundary.type, &start, &end);
          if (start == -1) {
            EXPECT_EQ(end, -1);
            EXPECT_TRUE(piece.isEmpty());
            continue;
          }
          EXPECT_LE(0, start);
          EXPECT_LE(start, end);
          EXPECT_LE(end, length);
          EXPECT_EQ(piece, answer.mid(start, end - start));
        }
      }
    }
  });
}

TEST_P(PromptAnswer, TheWordAndSentenceAtTheCaretAfterTheDefaultAreTheEmptyEnd) {
  const QString answer = QString::fromUtf8(GetParam().text);
  const int length = static_cast<int>(answer.size());
  WhilePromptIsOpen(answer, [&](QInputDialog& dialog) {
    QAccessibleTextInterface* text = FieldOf(dialog)->textInterface();
    for (QAccessible::TextBoundaryType boundary : {QAccessible::WordBoundary, QAccessible::SentenceBoundary}) {
      for (int offset : {-2, -1, length}) {
        int start = -9;
        int end = -9;
        EXPECT_EQ(text->textAtOffset(offset, boundary, &start, &end), QString());
        EXPECT_EQ(start, length);
        EXPECT_EQ(end, length);
      }
    }
  });
}

// A screen reader splits the line it speaks by attribute runs; runs that
// stop short of the end cut the last character off the spoken default.
TEST_P(PromptAnswer, TheLineAndTheAttributeRunsCoverTheWholeAnswer) {
  const QString answer = QString::fromUtf8(GetParam().text);
  const int length = static_cast<int>(answer.size());
  WhilePromptIsOpen(answer, [&](QInputDialog& dialog) {
    QAccessibleTextInterface* text = FieldOf(dialog)->textInterface();
    for (int offset = 0; offset <= length; ++offset) {
      SCOPED_TRACE("offset " + std::to_string(offset));
      int start = -9;
      int end = -9;
      EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), answer);
      EXPECT_EQ(text->attributes(offset, &start, &end), QString());
      EXPECT_EQ(start, 0);
      EXPECT_EQ(end, length);
    }
    int covered = 0;
    for (int offset = 0; offset < length;) {
      int start = -9;
      int end = -9;
      text->attributes(offset, &start, &end);
      ASSERT_GT(end, offset) << "a run that ends where it starts";
      covered += end - std::max(start, offset);
      offset = end;
    }
    EXPECT_EQ(covered, length);
  });
}

const FieldCase kAnswers[] = {
    {"Interval", "100"},
    {"Flag", "True"},
    {"OneDigit", "3"},
    {"Coefficient", "0.01"},
    {"Words", "t or word"},
    {"TrailingBlank", "abc "},
    {"Sentences", "One two. Three four."},
};
const FieldCase kEmptyAnswer[] = {{"Empty", ""}};

INSTANTIATE_TEST_SUITE_P(Answers, PromptField, ::testing::ValuesIn(kAnswers), halvora::testing::CaseName());
INSTANTIATE_TEST_SUITE_P(NoAnswer, PromptField, ::testing::ValuesIn(kEmptyAnswer), halvora::testing::CaseName());
INSTANTIATE_TEST_SUITE_P(Answers, PromptAnswer, ::testing::ValuesIn(kAnswers), halvora::testing::CaseName());

TEST(PromptAccessibility, ThePromptIsAModalDialogWhoseEditableFieldHoldsTheDefault) {
  WhilePromptIsOpen(QStringLiteral("100"), [](QInputDialog& dialog) {
    QAccessibleInterface* prompt = QAccessible::queryAccessibleInterface(&dialog);
    EXPECT_EQ(prompt->role(), QAccessible::Dialog);
    EXPECT_TRUE(prompt->state().modal);
    QAccessibleInterface* field = FieldOf(dialog);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_TRUE(field->state().editable);
    EXPECT_EQ(field->text(QAccessible::Value), QStringLiteral("100"));
    EXPECT_EQ(field->textInterface()->text(0, 3), QStringLiteral("100"));
    EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Enter an Increment from 1 to 65535"));
  });
}

// The boxes rest on a copy of the line edit's private text inset: this fails
// when Qt draws the text elsewhere.
TEST(PromptAccessibility, TheFirstCharactersBoxStartsWhereTheFieldDrawsIt) {
  WhilePromptIsOpen(QStringLiteral("100"), [](QInputDialog& dialog) {
    auto* field = dialog.findChild<QLineEdit*>();
    const int drawn_left = FirstCharacterLeft(*field);
    ASSERT_GE(drawn_left, 0);
    const int drawn_at = field->mapToGlobal(QPoint(drawn_left, 0)).x();
    EXPECT_EQ(FieldOf(dialog)->textInterface()->characterRect(0).left(), drawn_at);
  });
}

TEST(PromptAccessibility, AnAssistiveClientCanEditTheAnswer) {
  QString typed;
  WhilePromptIsOpen(QStringLiteral("100"), [&typed](QInputDialog& dialog) {
    QAccessibleEditableTextInterface* edit = FieldOf(dialog)->editableTextInterface();
    ASSERT_NE(edit, nullptr);
    edit->replaceText(1, 3, QStringLiteral("5"));
    edit->insertText(0, QStringLiteral("2"));
    edit->deleteText(2, 3);
    typed = dialog.textValue();
  });
  EXPECT_EQ(typed, QStringLiteral("21"));
}

}  // namespace
}  // namespace halvora
