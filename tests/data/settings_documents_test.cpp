// The writing of the settings' documents: roff and XML that stay what they
// say whatever words a row brings, and a run of rows that share their words
// sharing one entry of the manual page.
#include "data/settings_documents.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/named_cases.h"

namespace halvora {
namespace {

struct RoffCase {
  const char* name;
  const char* text;
  std::size_t width;
  const char* lines;
};
HALVORA_PRINT_CASE_BY_NAME(RoffCase)

class RoffLinesTest : public ::testing::TestWithParam<RoffCase> {};

TEST_P(RoffLinesTest, WritesTheTextAsSafeRoffLines) {
  const RoffCase& c = GetParam();
  EXPECT_EQ(RoffLines(c.text, c.width), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoffLinesTest,
    ::testing::Values(RoffCase{"HyphensAndBackslashesEscaped", "level-1 a\\b", 80, "level\\-1 a\\eb\n"},
                      RoffCase{"EachSentenceStartsALine", "One. Two three. Four.", 80, "One.\nTwo three.\nFour.\n"},
                      RoffCase{"WrapsBetweenWordsWithinTheWidth", "aaa bbb ccc", 7, "aaa bbb\nccc\n"},
                      // A word longer than the width stands alone rather than being cut.
                      RoffCase{"LongWordKeptWhole", "a bbbbbbbbbb c", 4, "a\nbbbbbbbbbb\nc\n"},
                      // roff would take these lines for requests and drop or obey them.
                      RoffCase{"LeadingDotGuarded", "x .profile", 2, "x\n\\&.profile\n"},
                      RoffCase{"LeadingApostropheGuarded", "'quoted' word", 80, "\\&'quoted' word\n"},
                      RoffCase{"WidthCountsTheEscapes", "a-b c", 4, "a\\-b\nc\n"}),
    halvora::testing::CaseName());

TEST(XmlAttribute, EscapesWhatWouldEndOrBreakTheValue) {
  EXPECT_EQ(XmlAttribute(R"(a "b" <c> & group's)"), "a &quot;b&quot; &lt;c&gt; &amp; group's");
}

TEST(ManualPageSettingEntries, RowsSharingTheirWordsShareOneEntry) {
  const std::string entries = ManualPageSettingEntries();
  const std::string shared = ".TP\n.BI \\-\\-coefficient\\-a \" x\"\n.TQ\n.BI \\-\\-coefficient\\-b \" x\"\n";
  EXPECT_NE(entries.find(shared), std::string::npos) << entries;
  EXPECT_EQ(entries.find(".TP\n.BI \\-\\-coefficient\\-b"), std::string::npos) << entries;
}

}  // namespace
}  // namespace halvora
