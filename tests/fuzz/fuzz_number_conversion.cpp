// Fuzzes the conversions of typed numbers to the stored types against a
// reference: nearbyint in the default rounding mode (to nearest, a half to
// the even neighbour) for the whole numbers, and the single-precision range
// for ToSingleChecked, whose edge is halfway between the largest single and
// 2^128 (that halfway point itself rounds to the even 2^128, an infinity).
//
// Input: a selector byte and then either any double, a whole number plus an
// awkward fraction, or a value a few steps from an edge of a target type.
#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include <fuzzer/FuzzedDataProvider.h>

#include "tests/fuzz/fuzz_check.h"
#include "ui/logic/number_conversion.h"

namespace {

constexpr double kSingleRangeEdge = 0x1.ffffffp127;

constexpr std::array kEdges = {0.0,     0.5,           1.0,          65535.0,        -32768.0,
                               32767.0, -2147483648.0, 2147483647.0, 0x1.fffffep127, kSingleRangeEdge,
                               0x1p52,  0x1p53,        0x1p-1074};

constexpr std::array kFractions = {0.0, 0.5, -0.5, 0x1.fffffffffffffp-2, 0x1.0000000000001p-1, 0.25, 0.75};

double ConsumeValue(FuzzedDataProvider& data) {
  switch (data.ConsumeIntegralInRange(0, 2)) {
    case 0:
      return std::bit_cast<double>(data.ConsumeIntegral<std::uint64_t>());
    case 1: {
      const auto whole = static_cast<double>(data.ConsumeIntegralInRange<std::int64_t>(-(1LL << 40), 1LL << 40));
      return whole + kFractions[data.ConsumeIntegralInRange<std::size_t>(0, kFractions.size() - 1)];
    }
    default: {
      double value = kEdges[data.ConsumeIntegralInRange<std::size_t>(0, kEdges.size() - 1)];
      if (data.ConsumeBool()) value = -value;
      value += kFractions[data.ConsumeIntegralInRange<std::size_t>(0, kFractions.size() - 1)];
      const int steps = data.ConsumeIntegralInRange(-4, 4);
      for (int i = 0; i < std::abs(steps); ++i) value = std::nextafter(value, steps < 0 ? -HUGE_VAL : HUGE_VAL);
      return value;
    }
  }
}

template <typename Int>
std::optional<Int> ReferenceRound(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const double rounded = std::nearbyint(x);
  if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max()) return std::nullopt;
  return static_cast<Int>(rounded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FUZZ_CHECK(std::fegetround() == FE_TONEAREST);
  FuzzedDataProvider data(bytes, size);
  const double x = ConsumeValue(data);

  FUZZ_CHECK(halvora::RoundToInt32(x) == ReferenceRound<std::int32_t>(x));
  FUZZ_CHECK(halvora::RoundToInt16(x) == ReferenceRound<std::int16_t>(x));
  if (std::isfinite(x)) FUZZ_CHECK(halvora::RoundHalfEven(x) == std::nearbyint(x));

  const std::optional<float> single = halvora::ToSingleChecked(x);
  FUZZ_CHECK(single.has_value() == (std::isfinite(x) && std::fabs(x) < kSingleRangeEdge));
  if (single) FUZZ_CHECK(std::bit_cast<std::uint32_t>(*single) == std::bit_cast<std::uint32_t>(static_cast<float>(x)));
  return 0;
}
