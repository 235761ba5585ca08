// Words on lines of a width: --help's descriptions and the manual page's
// source lines are laid out by this one wrapper.
#include "ui/logic/word_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace halvora {
namespace {

std::string Bracketed(std::string_view word) { return "[" + std::string(word) + "]"; }

TEST(WrappedLines, WordsFillEachLineUpToTheWidthAndALongWordStandsAlone) {
  struct Case {
    std::string text;
    std::size_t width;
    WrittenWord written;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"", 10, nullptr, {}},
      {"one two three", 7, nullptr, {"one two", "three"}},
      {"one two three", 6, nullptr, {"one", "two", "three"}},
      {"a verylongword b", 5, nullptr, {"a", "verylongword", "b"}},
      {"exactly ten", 11, nullptr, {"exactly ten"}},
      // Measured as written: "[ab] [cd]" is 9 characters.
      {"ab cd", 8, Bracketed, {"[ab]", "[cd]"}},
      {"ab cd", 9, Bracketed, {"[ab] [cd]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.text + "' in " + std::to_string(c.width));
    EXPECT_EQ(WrappedLines(c.text, c.width, c.written), c.lines);
  }
}

}  // namespace
}  // namespace halvora
