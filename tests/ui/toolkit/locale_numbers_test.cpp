// Numbers read and written in a pinned locale: English (decimal point) and
// German (decimal comma). Whole numbers and singles are converted from the
// number read by the plain rules, tested in tests/ui/logic.
#include "ui/toolkit/locale_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include <QLocale>

#include "tests/named_cases.h"

namespace halvora {
namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

struct ReadCase {
  const char* name;
  const QLocale* locale;
  const char* text;
  std::optional<double> number;
};

HALVORA_PRINT_CASE_BY_NAME(ReadCase)

class ReadNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumber, ReadsFiniteNumbersOnly) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(ReadLocaleNumber(QString::fromUtf8(c.text), *c.locale), c.number);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadNumber,
                         ::testing::Values(ReadCase{"EnglishDecimal", &kEnglish, "11.5", 11.5},
                                           ReadCase{"EnglishBlanksAround", &kEnglish, "  100 ", 100.0},
                                           ReadCase{"EnglishNegative", &kEnglish, "-5", -5.0},
                                           ReadCase{"EnglishExponent", &kEnglish, "1e3", 1000.0},
                                           ReadCase{"EnglishWord", &kEnglish, "abc", std::nullopt},
                                           ReadCase{"EnglishEmpty", &kEnglish, "", std::nullopt},
                                           ReadCase{"EnglishBlanksOnly", &kEnglish, "   ", std::nullopt},
                                           ReadCase{"EnglishTrailingText", &kEnglish, "12ms", std::nullopt},
                                           ReadCase{"EnglishCommaIsNotADecimal", &kEnglish, "0,5", std::nullopt},
                                           ReadCase{"NotANumber", &kEnglish, "nan", std::nullopt},
                                           ReadCase{"Infinity", &kEnglish, "inf", std::nullopt},
                                           ReadCase{"NegativeInfinity", &kEnglish, "-inf", std::nullopt},
                                           ReadCase{"BeyondDoubleRange", &kEnglish, "1e400", std::nullopt},
                                           ReadCase{"GermanDecimalComma", &kGerman, "0,01", 0.01},
                                           ReadCase{"GermanBlanksAround", &kGerman, " 10,5 ", 10.5},
                                           ReadCase{"GermanHalf", &kGerman, "2,5", 2.5},
                                           ReadCase{"GermanPointIsNotADecimal", &kGerman, "0.5", std::nullopt}),
                         halvora::testing::CaseName());

struct WriteCase {
  const char* name;
  const QLocale* locale;
  double value;
  const char* text;
};

HALVORA_PRINT_CASE_BY_NAME(WriteCase)

class WriteNumber : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteNumber, WritesTheShortestTextThatReadsBack) {
  const WriteCase& c = GetParam();
  const QString written = WriteLocaleNumber(c.value, *c.locale);
  EXPECT_EQ(written, QString::fromUtf8(c.text));
  EXPECT_EQ(ReadLocaleNumber(written, *c.locale), c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteNumber,
                         ::testing::Values(WriteCase{"EnglishCoefficient", &kEnglish, 0.01, "0.01"},
                                           WriteCase{"GermanCoefficient", &kGerman, 0.01, "0,01"},
                                           WriteCase{"EnglishWhole", &kEnglish, 1.0, "1"},
                                           WriteCase{"NoGroupSeparator", &kEnglish, 65535.0, "65535"},
                                           WriteCase{"GermanNoGroupSeparator", &kGerman, 1234567.25, "1234567,25"},
                                           WriteCase{"EnglishNegative", &kEnglish, -2.5, "-2.5"}),
                         halvora::testing::CaseName());

TEST(WriteNumber, EveryDoubleReadsBackExactly) {
  for (const QLocale* locale : {&kEnglish, &kGerman}) {
    for (double value : {0.1, 1.0 / 3.0, 1e-300, 1.7976931348623157e308, static_cast<double>(0.7f), 123456789.125}) {
      EXPECT_EQ(ReadLocaleNumber(WriteLocaleNumber(value, *locale), *locale), value) << value;
    }
  }
}

}  // namespace
}  // namespace halvora
