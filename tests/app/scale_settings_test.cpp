// The toolkit's scale settings that the program keeps and those it drops
// before the toolkit reads them.
#include "app/scale_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/named_cases.h"

namespace halvora {
namespace {

struct ScaleCase {
  const char* name;
  const char* variable;
  const char* value;
  bool usable;
};
HALVORA_PRINT_CASE_BY_NAME(ScaleCase)

class ScaleSetting : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleSetting, IsKeptOnlyWhenUsable) {
  const ScaleCase& c = GetParam();
  EXPECT_EQ(UsableScaleSetting(c.variable, c.value), c.usable) << c.variable << "=" << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleSetting,
    ::testing::Values(
        ScaleCase{"FactorOne", "QT_SCALE_FACTOR", "1", true},
        ScaleCase{"FactorLowestEdge", "QT_SCALE_FACTOR", "0.25", true},
        ScaleCase{"FactorHighestEdge", "QT_SCALE_FACTOR", "8", true},
        ScaleCase{"FactorWithBlanks", "QT_SCALE_FACTOR", " 1.5 ", true},
        ScaleCase{"FactorEmpty", "QT_SCALE_FACTOR", "", true}, ScaleCase{"FactorZero", "QT_SCALE_FACTOR", "0", false},
        ScaleCase{"FactorNegative", "QT_SCALE_FACTOR", "-1", false},
        ScaleCase{"FactorNan", "QT_SCALE_FACTOR", "nan", false},
        ScaleCase{"FactorInf", "QT_SCALE_FACTOR", "inf", false},
        ScaleCase{"FactorHuge", "QT_SCALE_FACTOR", "1e9", false},
        ScaleCase{"FactorTiny", "QT_SCALE_FACTOR", "0.001", false},
        ScaleCase{"FactorJustBelow", "QT_SCALE_FACTOR", "0.249", false},
        ScaleCase{"FactorJustAbove", "QT_SCALE_FACTOR", "8.01", false},
        ScaleCase{"FactorWord", "QT_SCALE_FACTOR", "two", false},
        ScaleCase{"FactorTrailingText", "QT_SCALE_FACTOR", "2x", false},
        ScaleCase{"FactorComma", "QT_SCALE_FACTOR", "1,5", false},
        ScaleCase{"ScreensOne", "QT_SCREEN_SCALE_FACTORS", "2", true},
        ScaleCase{"ScreensNamed", "QT_SCREEN_SCALE_FACTORS", "DP-1=2;HDMI-1=1.5", true},
        ScaleCase{"ScreensTrailingSemicolon", "QT_SCREEN_SCALE_FACTORS", "1.5;", true},
        ScaleCase{"ScreensHuge", "QT_SCREEN_SCALE_FACTORS", "1e308", false},
        ScaleCase{"ScreensOneBad", "QT_SCREEN_SCALE_FACTORS", "screen=2;other=0", false},
        ScaleCase{"ScreensNameOnly", "QT_SCREEN_SCALE_FACTORS", "screen=", false},
        ScaleCase{"DpiUsual", "QT_FONT_DPI", "96", true}, ScaleCase{"DpiLowestEdge", "QT_FONT_DPI", "24", true},
        ScaleCase{"DpiHighestEdge", "QT_FONT_DPI", "480", true}, ScaleCase{"DpiHuge", "QT_FONT_DPI", "100000", false},
        ScaleCase{"DpiNegative", "QT_FONT_DPI", "-96", false}, ScaleCase{"DpiFraction", "QT_FONT_DPI", "96.5", false},
        ScaleCase{"DpiOverflow", "QT_FONT_DPI", "99999999999999999999", false},
        ScaleCase{"OtherVariable", "QT_QPA_PLATFORM", "0", true}),
    halvora::testing::CaseName());

TEST(DropUnusableScaleSettings, DropsOnlyTheUnusableOnesWithALineEach) {
  setenv("QT_SCALE_FACTOR", "1e9", 1);
  setenv("QT_SCREEN_SCALE_FACTORS", "2", 1);
  setenv("QT_FONT_DPI", "-5\x1b[31m", 1);
  const std::string warnings = DropUnusableScaleSettings();
  EXPECT_EQ(warnings,
            "halvora: ignoring QT_SCALE_FACTOR='1e9': the scale must be a number from 0.25 to 8\n"
            "halvora: ignoring QT_FONT_DPI='-5\\x1B[31m': the scale must be a whole number from 24 to 480\n");
  EXPECT_EQ(std::getenv("QT_SCALE_FACTOR"), nullptr);
  EXPECT_EQ(std::getenv("QT_FONT_DPI"), nullptr);
  ASSERT_NE(std::getenv("QT_SCREEN_SCALE_FACTORS"), nullptr);
  EXPECT_STREQ(std::getenv("QT_SCREEN_SCALE_FACTORS"), "2");
  unsetenv("QT_SCREEN_SCALE_FACTORS");
  EXPECT_EQ(DropUnusableScaleSettings(), "");
}

}  // namespace
}  // namespace halvora
