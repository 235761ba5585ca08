// Numbers as the C locale writes them: Latin digits, a point for decimals,
// no group separators, each in its shortest form that reads back exactly
// (std::to_chars).
//
// The one writer of the program's own numbers in the C locale: the manual
// page and the screensaver description that the build writes, and --help and
// the refusal lines of the command line, so that they never differ. It reads
// strictly (std::from_chars: no blanks, no leading '+'); the command line
// reads a user's values more leniently (CommandLineNumbers(),
// ui/toolkit/locale_numbers.h) and writes them with this.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/logic/number_format.h"

namespace halvora {

class CNumbers final : public NumberFormat {
 public:
  std::optional<double> ReadNumber(std::string_view text) override;
  std::string WriteNumber(double value) override;
  std::string DecimalPoint() override { return "."; }
};

}  // namespace halvora
