// The acceptance rules of the numeric settings, and how they are described.
#include "ui/logic/setting_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/ui/logic/decimal_mark_format.h"

namespace halvora {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
  const char* name;
  const NumberRule* rule;
  std::optional<double> read;   // the number as read; nothing for a text that is none
  std::optional<double> value;  // what the rule stores; nothing when it refuses
  Refusal refusal = Refusal::kNotANumber;
};

TEST(SettingRules, JudgeEachSettingByItsRangeAndRounding) {
  const std::vector<Case> cases = {
      {"interval: no number", &kIntervalRule, std::nullopt, std::nullopt, Refusal::kNotANumber},
      {"interval: nan", &kIntervalRule, kNaN, std::nullopt, Refusal::kNotANumber},
      {"interval: infinity", &kIntervalRule, kInf, std::nullopt, Refusal::kNotANumber},
      {"interval: 1", &kIntervalRule, 1.0, 1.0},
      {"interval: 65535", &kIntervalRule, 65535.0, 65535.0},
      {"interval: 11.5 rounds to even 12", &kIntervalRule, 11.5, 12.0},
      {"interval: 10.5 rounds to even 10", &kIntervalRule, 10.5, 10.0},
      {"interval: 1.4 rounds to 1", &kIntervalRule, 1.4, 1.0},
      {"interval: 0.6 is below 1 as read", &kIntervalRule, 0.6, std::nullopt, Refusal::kOutOfRange},
      {"interval: 65535.4 is above 65535 as read", &kIntervalRule, 65535.4, std::nullopt, Refusal::kOutOfRange},
      {"interval: 0", &kIntervalRule, 0.0, std::nullopt, Refusal::kOutOfRange},
      {"interval: -5", &kIntervalRule, -5.0, std::nullopt, Refusal::kOutOfRange},
      {"decay: 3", &kDecayFactorRule, 3.0, 3.0},
      {"decay: 32767.4 rounds into range", &kDecayFactorRule, 32767.4, 32767.0},
      {"decay: 32767.5 rounds out of range", &kDecayFactorRule, 32767.5, std::nullopt, Refusal::kOutOfRange},
      {"decay: -32768.5 rounds to even -32768", &kDecayFactorRule, -32768.5, -32768.0},
      {"decay: -32769", &kDecayFactorRule, -32769.0, std::nullopt, Refusal::kOutOfRange},
      {"decay: 2.5 rounds to even 2", &kDecayFactorRule, 2.5, 2.0},
      {"magnification: 0.1 as a single", &kMagnificationRule, 0.1, static_cast<double>(0.1f)},
      {"magnification: the largest single", &kMagnificationRule, 3.4028235e38,
       static_cast<double>(std::numeric_limits<float>::max())},
      {"magnification: beyond the singles", &kMagnificationRule, 3.5e38, std::nullopt, Refusal::kOutOfRange},
      {"magnification: tiny rounds to zero", &kMagnificationRule, 1e-50, 0.0},
      {"magnification: negative", &kMagnificationRule, -2.0, -2.0},
      {"coefficient: the largest double", &kCoefficientRule, std::numeric_limits<double>::max(),
       std::numeric_limits<double>::max()},
      {"coefficient: kept exactly", &kCoefficientRule, 0.1, 0.1},
      {"coefficient: no number", &kCoefficientRule, std::nullopt, std::nullopt, Refusal::kNotANumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Verdict verdict = Judge(*c.rule, c.read);
    EXPECT_EQ(verdict.value, c.value);
    if (!c.value) {
      EXPECT_EQ(verdict.refusal, c.refusal);
    }
  }
}

TEST(SettingRules, DescribeTheirRangesInTheFormatsDigits) {
  testing::DecimalMarkFormat point('.');
  testing::DecimalMarkFormat comma(',');
  EXPECT_EQ(AcceptedText(kIntervalRule, point), "a number from 1 to 65535");
  EXPECT_EQ(RangeText(kDecayFactorRule, point), "from -32768 to 32767");
  EXPECT_EQ(RangeText(kMagnificationRule, point), "from -3.4028235e+38 to 3.4028235e+38");
  EXPECT_EQ(RangeText(kMagnificationRule, comma), "from -3,4028235e+38 to 3,4028235e+38");
  EXPECT_EQ(AcceptedText(kCoefficientRule, point), "any finite number");
  EXPECT_EQ(RangeText(kCoefficientRule, point), "");
  EXPECT_EQ(RoundingText(kCoefficientRule), "");
  EXPECT_NE(RoundingText(kIntervalRule), "");
}

TEST(SettingRules, TheStatedBoundsAreAcceptedWhenReadBack) {
  testing::DecimalMarkFormat comma(',');
  for (const NumberRule* rule : {&kIntervalRule, &kDecayFactorRule, &kMagnificationRule}) {
    const std::string range = RangeText(*rule, comma);
    const auto to = range.find(" to ");
    ASSERT_NE(to, std::string::npos) << range;
    const std::string low = range.substr(5, to - 5);
    const std::string high = range.substr(to + 4);
    SCOPED_TRACE(range);
    EXPECT_TRUE(Judge(*rule, comma.ReadNumber(low)).value);
    EXPECT_TRUE(Judge(*rule, comma.ReadNumber(high)).value);
  }
}

}  // namespace
}  // namespace halvora
