// Numbers read and written in a pinned locale: English (decimal point) and
// German (decimal comma).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include <QLocale>

#include "tests/named_cases.h"
#include "ui/toolkit/locale_numbers.h"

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

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumber,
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
                      ReadCase{"GermanPointIsNotADecimal", &kGerman, "0.5", std::nullopt}),
    halvora::testing::CaseName());

struct WholeCase {
  const char* name;
  const char* text;
  std::optional<std::int32_t> int32;
  std::optional<std::int16_t> int16;
};

HALVORA_PRINT_CASE_BY_NAME(WholeCase)

class ReadWhole : public ::testing::TestWithParam<WholeCase> {};

TEST_P(ReadWhole, RoundsHalfToEvenAndRefusesWhatDoesNotFit) {
  const WholeCase& c = GetParam();
  EXPECT_EQ(ReadLocaleInt32(QString::fromUtf8(c.text), kEnglish), c.int32);
  EXPECT_EQ(ReadLocaleInt16(QString::fromUtf8(c.text), kEnglish), c.int16);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadWhole,
    ::testing::Values(WholeCase{"HalfGoesToEvenDown", "10.5", 10, 10}, WholeCase{"HalfGoesToEvenUp", "11.5", 12, 12},
                      WholeCase{"TwoAndAHalf", "2.5", 2, 2}, WholeCase{"NegativeHalf", "-2.5", -2, -2},
                      WholeCase{"Int16Top", "32767.4", 32767, 32767},
                      WholeCase{"PastInt16", "32767.5", 32768, std::nullopt},
                      WholeCase{"Int16Bottom", "-32768", -32768, -32768},
                      WholeCase{"PastInt32", "2147483648", std::nullopt, std::nullopt},
                      WholeCase{"NotANumber", "abc", std::nullopt, std::nullopt}),
    halvora::testing::CaseName());

TEST(ReadSingle, RoundsToSinglePrecisionAndRefusesWhatOverflowsIt) {
  EXPECT_EQ(ReadLocaleSingle(QStringLiteral("0.1"), kEnglish), 0.1f);
  EXPECT_EQ(ReadLocaleSingle(QStringLiteral("2,5"), kGerman), 2.5f);
  EXPECT_EQ(ReadLocaleSingle(QStringLiteral("1e39"), kEnglish), std::nullopt);
}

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
