#include "ui/logic/c_numbers.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <version>

namespace halvora {

std::optional<double> CNumbers::ReadNumber(std::string_view text) {
  double value = 0.0;
#if defined(__cpp_lib_to_chars)
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
#else
  // libc++ before 20 reads no floating point with from_chars (the web page's
  // build). strtod reads the same decimals, correctly rounded, and more:
  // what from_chars refuses (blanks, a leading '+', hexadecimal) is refused
  // here first.
  if (text.empty() || text.front() == ' ' || text.front() == '+' ||
      text.find_first_of("xX\t\n") != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string terminated(text);
  char* end = nullptr;
  errno = 0;
  value = std::strtod(terminated.c_str(), &end);
  if (end != terminated.c_str() + terminated.size() || errno == ERANGE) return std::nullopt;
#endif
  return value;
}

std::string CNumbers::WriteNumber(double value) {
  std::array<char, 32> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  return std::string(digits.data(), end);
}

}  // namespace halvora
