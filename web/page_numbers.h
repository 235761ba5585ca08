// Numbers as the page reads and writes them, at its prompts and in its
// address alike: the command line's C locale (a point for decimals, Latin
// digits, no group separators), since a browser names no number format the
// acceptance rules could read back exactly. Read as leniently as the
// command line reads them; written as the program's C-locale writer
// (c_numbers.h) writes them, but with the C library's printf rather than
// std::to_chars, whose tables for doubles would double the module's size
// (tests/web hold the two writers to the same text). Plain C++.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/logic/number_format.h"

namespace halvora {

class PageNumbers final : public NumberFormat {
 public:
  // A finite decimal number, blanks around it allowed: digits with one
  // optional point, an optional sign, an optional exponent ("1e3"); no
  // "inf", "nan", hexadecimal or group separators.
  std::optional<double> ReadNumber(std::string_view text) override;
  // The shortest text that reads back as `value` ("100", "0.05", "1e+21").
  std::string WriteNumber(double value) override;
  std::string DecimalPoint() override { return "."; }
};

}  // namespace halvora
