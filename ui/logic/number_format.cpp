#include "ui/logic/number_format.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <version>

namespace halvora {

std::string WriteSingle(NumberFormat& format, float value) {
  std::array<char, 32> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  double shortest = 0.0;
#if defined(__cpp_lib_to_chars)
  std::from_chars(digits.data(), end, shortest);
#else
  // libc++ before 20 reads no floating point with from_chars. Only the web
  // page's build takes this way, and nothing there leaves the C locale, so
  // strtod reads what to_chars wrote, correctly rounded.
  *end = '\0';
  shortest = std::strtod(digits.data(), nullptr);
#endif
  std::string text = format.WriteNumber(shortest);
  const auto read_back = format.ReadNumber(text);
  if (read_back && static_cast<float>(*read_back) == value) return text;
  return format.WriteNumber(value);
}

}  // namespace halvora
