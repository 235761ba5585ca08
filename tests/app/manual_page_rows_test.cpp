// The manual page's OPTIONS, read from the page the build wrote, row by row
// against the settings table: each setting has its entry under its option's
// name (a yes/no setting with both its forms), stating the default the
// program starts with.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ui/logic/settings_table.h"

namespace halvora {
namespace {

std::string PageSource() {
  std::ifstream file(HALVORA_MANUAL_PAGE);
  EXPECT_TRUE(file) << HALVORA_MANUAL_PAGE;
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The OPTIONS section's entries, each from its ".TP" to the next: the
// option lines (".TQ" adds one) and the paragraph that describes them.
std::vector<std::string> OptionEntries(const std::string& page) {
  const std::size_t start = page.find("\n.SH OPTIONS\n");
  const std::size_t end = page.find("\n.SH ", start + 1);
  EXPECT_NE(start, std::string::npos) << "no OPTIONS section";
  const std::string section = page.substr(start, end - start);
  std::vector<std::string> entries;
  for (std::size_t at = section.find("\n.TP\n"); at != std::string::npos;) {
    const std::size_t next = section.find("\n.TP\n", at + 1);
    entries.push_back(section.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  return entries;
}

// Each setting's entry as the page must show it: the line that names its
// option and the line that states its default, written out here rather
// than made by a second generator. A new row of the settings table needs
// its entry here too.
struct ExpectedEntry {
  std::string_view option;
  std::string_view option_line;
  std::string_view default_line;
};

constexpr ExpectedEntry kExpected[] = {
    {"interval", R"(.BI \-\-interval " ms")", "Default: 100."},
    {"start-at-centre", R"(.BR \-\-start\-at\-centre ", " \-\-no\-start\-at\-centre)", "Default: at the centre."},
    {"dynamics", R"(.BR \-\-dynamics ", " \-\-no\-dynamics)", "Default: on."},
    {"decay-factor", R"(.BI \-\-decay\-factor " n")", "Default: 3."},
    {"magnification", R"(.BI \-\-magnification " x")", "Default: 1."},
    {"hide-transients", R"(.BR \-\-hide\-transients ", " \-\-no\-hide\-transients)", "Default: hidden."},
    {"coefficient-a", R"(.BI \-\-coefficient\-a " x")", "Default: 0.01."},
    {"coefficient-b", R"(.BI \-\-coefficient\-b " x")", "Default: 0.01."},
    {"coefficient-c", R"(.BI \-\-coefficient\-c " x")", "Default: 0.01."},
    {"coefficient-d", R"(.BI \-\-coefficient\-d " x")", "Default: 0.01."},
    {"coefficient-e", R"(.BI \-\-coefficient\-e " x")", "Default: 0.01."},
};

TEST(ManualPageRows, EverySettingHasItsEntryWithItsDefault) {
  const std::vector<std::string> entries = OptionEntries(PageSource());
  ASSERT_FALSE(entries.empty());
  for (const Setting& setting : kSettings) {
    SCOPED_TRACE("--" + std::string(setting.option));
    const auto expected = std::find_if(std::begin(kExpected), std::end(kExpected),
                                       [&](const ExpectedEntry& e) { return e.option == setting.option; });
    ASSERT_NE(expected, std::end(kExpected)) << "no expected entry written for this row";
    std::size_t found = 0;
    for (const std::string& entry : entries) {
      // Every line of the entry ends in a line feed, its last one too.
      const std::string lines = entry + "\n";
      if (lines.find("\n" + std::string(expected->option_line) + "\n") == std::string::npos) continue;
      ++found;
      EXPECT_NE(lines.find("\n" + std::string(expected->default_line) + "\n"), std::string::npos)
          << expected->default_line;
    }
    EXPECT_EQ(found, 1u) << "entries naming " << expected->option_line;
  }
  EXPECT_EQ(std::size(kExpected), kSettingCount) << "an expected entry for a row the table no longer has";
}

}  // namespace
}  // namespace halvora
