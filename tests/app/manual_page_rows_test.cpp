// The manual page's OPTIONS, read from the page the build wrote, row by row against the
// settings table: each setting has its entry under its option's name (a
// yes/no setting with both its forms), and a number's entry states the
// default the program starts with.
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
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

// A name as roff writes it: every hyphen escaped.
std::string Roff(std::string_view text) {
  std::string roff;
  for (const char c : text) roff += c == '-' ? std::string("\\-") : std::string(1, c);
  return roff;
}

// The option's line as the entries name it: ".BI \-\-interval" and the like.
std::string OptionLine(const Setting& setting) {
  if (IsYesNo(setting)) {
    return ".BR " + Roff("--" + std::string(setting.option)) + " \", \" " + Roff("--no-" + std::string(setting.option));
  }
  return ".BI " + Roff("--" + std::string(setting.option)) + " \"";
}

// The default as the page writes it, in the C locale's shortest form.
std::string DefaultText(const Setting& setting) {
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, DefaultValue(setting));
  return "Default: " + Roff(std::string(digits, written.ptr)) + ".";
}

TEST(ManualPageRows, EverySettingHasItsEntryAndANumberItsDefault) {
  const std::vector<std::string> entries = OptionEntries(PageSource());
  ASSERT_FALSE(entries.empty());
  for (const Setting& setting : kSettings) {
    SCOPED_TRACE("--" + std::string(setting.option));
    const std::string line = OptionLine(setting);
    std::size_t found = 0;
    for (const std::string& entry : entries) {
      if (entry.find("\n" + line) == std::string::npos) continue;
      ++found;
      if (!IsYesNo(setting)) {
        EXPECT_NE(entry.find(DefaultText(setting)), std::string::npos) << DefaultText(setting);
      }
      EXPECT_NE(entry.find("Default: "), std::string::npos);
    }
    EXPECT_EQ(found, 1u) << "entries naming " << line;
  }
}

}  // namespace
}  // namespace halvora
