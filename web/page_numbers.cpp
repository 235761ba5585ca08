#include "web/page_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace halvora {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// [sign] digits [. digits] [e [sign] digits], at least one mantissa digit.
bool IsDecimalNumber(std::string_view text) {
  std::size_t i = 0;
  const auto sign = [&] {
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  };
  const auto digits = [&] {
    const std::size_t first = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - first;
  };
  sign();
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    sign();
    if (digits() == 0) return false;
  }
  return i == text.size();
}

// Beyond these powers of ten a number is written with an exponent.
constexpr int kLowestPlainExponent = -5;
constexpr int kHighestPlainExponent = 20;

}  // namespace

std::optional<double> PageNumbers::ReadNumber(std::string_view text) {
  const std::string number(Trimmed(text));
  if (!IsDecimalNumber(number)) return std::nullopt;
  // The page never leaves the C locale, so strtod reads a point.
  const double value = std::strtod(number.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::string PageNumbers::WriteNumber(double value) {
  // The fewest significant digits that read back as the same double...
  char text[48];
  int digits = 1;
  for (; digits < 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  // ...written as plain digits unless the exponent is far out.
  const int exponent = std::atoi(std::strchr(text, 'e') + 1);
  if (exponent < kLowestPlainExponent || exponent > kHighestPlainExponent) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
  } else {
    std::snprintf(text, sizeof text, "%.*f", std::max(0, digits - 1 - exponent), value);
  }
  return text;
}

}  // namespace halvora
