// A NumberFormat for tests of the plain logic: Latin digits with a chosen
// decimal mark, no group separators, blanks around a number allowed.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "ui/logic/number_format.h"

namespace halvora::testing {

class DecimalMarkFormat final : public NumberFormat {
 public:
  explicit DecimalMarkFormat(char mark) : mark_(mark) {}

  std::optional<double> ReadNumber(std::string_view text) override {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    std::string plain(text.substr(first, text.find_last_not_of(" \t") - first + 1));
    for (char& c : plain) {
      if (c == mark_) {
        c = '.';
      } else if (c == '.') {
        return std::nullopt;  // only the mark separates decimals
      }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc{} || end != plain.data() + plain.size() || !std::isfinite(value)) return std::nullopt;
    return value;
  }

  std::string WriteNumber(double value) override {
    char buffer[32];
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    for (char& c : text) {
      if (c == '.') c = mark_;
    }
    return text;
  }

  std::string DecimalPoint() override { return std::string(1, mark_); }

 private:
  char mark_;
};

}  // namespace halvora::testing
