// The short lines that say why an answer or a value was refused.
#include "ui/logic/refusal_reason.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/logic/decimal_mark_format.h"

namespace halvora {
namespace {

using testing::DecimalMarkFormat;

struct PromptCase {
  const char* name;
  char decimal_mark;
  const NumberRule* rule;
  std::string answer;
  std::string reason;
};

TEST(RefusalReason, APromptSaysWhyInOneShortLine) {
  const std::vector<PromptCase> cases = {
      {"a point where a comma is the mark", ',', &kIntervalRule, "0.5",
       "\u2068'0.5'\u2069 is not a number here; use a comma for decimals"},
      {"a comma where a point is the mark", '.', &kCoefficientRule, "2,5",
       "\u2068'2,5'\u2069 is not a number here; use a point for decimals"},
      {"no number at all", '.', &kIntervalRule, "abc", "\u2068'abc'\u2069 is not a number"},
      {"two commas read as nothing either way", '.', &kIntervalRule, "1,2,3", "\u2068'1,2,3'\u2069 is not a number"},
      {"out of the interval's range", ',', &kIntervalRule, "0", "must be from 1 to 65535"},
      {"out of the decay factor's range", '.', &kDecayFactorRule, "40000", "must be from -32768 to 32767"},
      {"beyond single precision", '.', &kMagnificationRule, "1e39", "must be from -3.4028235e+38 to 3.4028235e+38"},
  };
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(c.name);
    DecimalMarkFormat format(c.decimal_mark);
    const Verdict verdict = Judge(*c.rule, format.ReadNumber(c.answer));
    ASSERT_FALSE(verdict.value);
    EXPECT_EQ(PromptRefusal(*c.rule, verdict.refusal, c.answer, format), c.reason);
  }
}

TEST(RefusalReason, AnOptionsLineNamesTheOptionTheValueAndWhatIsAccepted) {
  DecimalMarkFormat point('.');
  EXPECT_EQ(OptionRefusal("--interval", "0", kIntervalRule, point), "--interval '0': must be a number from 1 to 65535");
  EXPECT_EQ(OptionRefusal("--interval", "0,5", kIntervalRule, point),
            "--interval '0,5': must be a number from 1 to 65535, with a point for decimals");
  EXPECT_EQ(OptionRefusal("--coefficient-c", "x", kCoefficientRule, point),
            "--coefficient-c 'x': must be any finite number");
}

TEST(RefusalReason, QuotingKeepsTheLineShortPrintableAndWhole) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "''"},
      {"12", "'12'"},
      {"a\nb", "'a\\x0Ab'"},
      {"\x1b[2J", "'\\x1B[2J'"},
      {"\x7f", "'\\x7F'"},
      {"\xC2\x9B"
       "31m",
       "'\\xC2\\x9B31m'"},                         // the C1 control CSI
      {"\xff\xfe", "'\\xFF\\xFE'"},                // not UTF-8
      {"\xC0\xAF", "'\\xC0\\xAF'"},                // an overlong slash
      {"\xED\xA0\x80", "'\\xED\\xA0\\x80'"},       // a surrogate
      {"\xE2\x82", "'\\xE2\\x82'"},                // cut short
      {"\xD9\xA1\xD9\xA2", "'\xD9\xA1\xD9\xA2'"},  // Arabic-Indic digits stay
      {"\u202Ex", "'\\xE2\\x80\\xAEx'"},           // right-to-left override
      {"\u202A\u202B\u202C\u202D", "'\\xE2\\x80\\xAA\\xE2\\x80\\xAB\\xE2\\x80\\xAC\\xE2\\x80\\xAD'"},
      {"\u2066\u2067\u2068\u2069", "'\\xE2\\x81\\xA6\\xE2\\x81\\xA7\\xE2\\x81\\xA8\\xE2\\x81\\xA9'"},
      {"\u200E\u200F\u061C", "'\\xE2\\x80\\x8E\\xE2\\x80\\x8F\\xD8\\x9C'"},  // the marks
      {"\u200D\u2065\u202F", "'\u200D\u2065\u202F'"},                        // their neighbours stay
      {"\u05D0\u05D1", "'\u05D0\u05D1'"},                                    // right-to-left letters stay
      {std::string(kQuotedTextLimit, '9'), "'" + std::string(kQuotedTextLimit, '9') + "'"},
      {std::string(10000, '9'), "'" + std::string(kQuotedTextLimit, '9') + "...'"},
  };
  for (const auto& [text, quoted] : cases) EXPECT_EQ(QuotedText(text), quoted);
  // A long text of two-byte characters is cut between characters.
  std::string arabic;
  for (int i = 0; i < 100; ++i) arabic += "\xD9\xA1";
  const std::string cut = QuotedText(arabic);
  EXPECT_EQ(cut.size(), 1 + 2 * kQuotedTextLimit + 3 + 1);
}

TEST(RefusalReason, APromptKeepsTheQuotedAnswerIsolatedFromTheLine) {
  DecimalMarkFormat point('.');
  const auto refusal = [&](const std::string& answer) {
    const Verdict verdict = Judge(kDecayFactorRule, point.ReadNumber(answer));
    return PromptRefusal(kDecayFactorRule, verdict.refusal, answer, point);
  };
  // An override and a closing isolate typed into the answer are written
  // out, so the isolate around the quote holds to its end.
  EXPECT_EQ(refusal("\u202E" + std::string(200, '9')),
            "\u2068'\\xE2\\x80\\xAE" + std::string(kQuotedTextLimit - 1, '9') + "...'\u2069 is not a number");
  EXPECT_EQ(refusal("\u2069\u05D0"), "\u2068'\\xE2\\x81\\xA9\u05D0'\u2069 is not a number");
}

}  // namespace
}  // namespace halvora
