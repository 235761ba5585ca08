#include "ui/logic/number_format.h"

#include <array>
#include <charconv>

namespace halvora {

std::string WriteSingle(NumberFormat& format, float value) {
  std::array<char, 32> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  double shortest = 0.0;
  std::from_chars(digits.data(), end, shortest);
  std::string text = format.WriteNumber(shortest);
  const auto read_back = format.ReadNumber(text);
  if (read_back && static_cast<float>(*read_back) == value) return text;
  return format.WriteNumber(value);
}

}  // namespace halvora
