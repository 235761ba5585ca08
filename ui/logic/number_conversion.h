// Conversions of a number the user typed to the types the settings store.
//
// Whole numbers round to the nearest, a half to the even neighbour (11.5 -> 12,
// 10.5 -> 10); a result outside the target type, and any non-finite input,
// is no value at all. Plain C++: reading the text in the user's locale is the
// toolkit's job, these take the number it read.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace halvora {

// Half to even, independent of the floating-point environment's mode.
inline double RoundHalfEven(double x) {
  const double floor = std::floor(x);
  const double fraction = x - floor;
  if (fraction < 0.5) return floor;
  if (fraction > 0.5) return floor + 1.0;
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

template <typename Int>
std::optional<Int> RoundToInteger(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const double rounded = RoundHalfEven(x);
  if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
    return std::nullopt;
  }
  return static_cast<Int>(rounded);
}

inline std::optional<std::int32_t> RoundToInt32(double x) { return RoundToInteger<std::int32_t>(x); }
inline std::optional<std::int16_t> RoundToInt16(double x) { return RoundToInteger<std::int16_t>(x); }

// The nearest single-precision number; a value that rounds beyond the single
// range (to an infinity) is no value.
inline std::optional<float> ToSingleChecked(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const auto single = static_cast<float>(x);
  if (!std::isfinite(single)) return std::nullopt;
  return single;
}

}  // namespace halvora
