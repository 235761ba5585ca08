// (a - b) x w for three single-precision values, rounded to single precision
// once, from the exact result.
//
// Working in double and converting to single rounds twice; that differs from
// a single rounding whenever the double product lands on a midpoint between
// two singles (the difference of two singles far apart in magnitude needs
// more than 53 bits together with w). So the exact value is carried as a sum
// of exact double terms, and the double nearest to it is forced to be odd
// when it is inexact ("round to odd"): with 29 more bits than single, the
// conversion to single then rounds exactly as the exact value would.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "sim/precision.h"

namespace halvora {
namespace exact_detail {

struct SumWithError {
  double sum;
  double error;  // a + b == sum + error exactly
};

// Knuth's two-sum: exact for any two finite doubles without overflow.
inline SumWithError TwoSum(double a, double b) {
  const double sum = a + b;
  const double b_part = sum - a;
  const double a_part = sum - b_part;
  return {sum, (a - a_part) + (b - b_part)};
}

}  // namespace exact_detail

inline float SingleOfDifferenceTimes(float a, float b, float w) {
  using exact_detail::TwoSum;
  // The difference as high + low exactly; the low part holds only bits of
  // the smaller operand, so at most 24.
  const auto [high, low] = TwoSum(a, -static_cast<double>(b));
  if (!std::isfinite(high) || !std::isfinite(w)) return ToSingle(high * w);

  // Veltkamp's split gives two halves of at most 26 bits, so with the 24-bit
  // w each of the three partial products below is exact.
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double scaled = kSplitter * high;
  const double high_top = scaled - (scaled - high);
  const double high_bottom = high - high_top;

  const auto small = TwoSum(high_bottom * w, low * w);
  auto [nearest, error] = TwoSum(high_top * w, small.sum);
  // `error`, where non-zero, outweighs small.error: both partial sums are
  // multiples of a finer unit than the one `error` is a multiple of.
  const double remainder = error != 0.0 ? error : small.error;
  const auto bits = std::bit_cast<std::uint64_t>(nearest);
  // An inexact even `nearest` moves one unit toward the exact value: away
  // from zero when the remainder has the sign of `nearest`, toward zero
  // otherwise (nearest is never 0 here: the exact value is far above the
  // smallest double). Whether it moves is as good as random, so the step is
  // selected rather than branched on.
  const bool move = remainder != 0.0 && (bits & 1U) == 0U;
  const bool away_from_zero = (remainder > 0.0) == (nearest > 0.0);
  const std::uint64_t step = away_from_zero ? 1U : ~std::uint64_t{0};  // +1 or -1, modulo 2^64
  return ToSingle(std::bit_cast<double>(bits + (move ? step : 0U)));
}

}  // namespace halvora
