#include "sim/exact_product.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "tests/sim/hex.h"

namespace halvora {
namespace {

// Quadruple precision holds (a - b) x w exactly while the two singles lie
// within 2^60 of each other (24 + 60 + 24 bits < 113), and its conversion
// to float rounds once.
float Reference(float a, float b, float w) {
  const __float128 exact = (static_cast<__float128>(a) - static_cast<__float128>(b)) * static_cast<__float128>(w);
  return static_cast<float>(exact);
}

float RandomSingle(std::mt19937_64& gen, int min_exponent, int max_exponent) {
  std::uniform_int_distribution<int> exponent(min_exponent, max_exponent);
  std::uniform_int_distribution<std::uint32_t> mantissa(0, (1U << 23U) - 1U);
  std::bernoulli_distribution negative(0.5);
  const float magnitude = std::ldexp(1.0f + static_cast<float>(mantissa(gen)) * 0x1p-23f, exponent(gen));
  return negative(gen) ? -magnitude : magnitude;
}

TEST(ExactProduct, MatchesTheOnceRoundedExactValue) {
  std::mt19937_64 gen(20261213);
  for (int i = 0; i < 200000; ++i) {
    // Positions and weights as the drift sees them, and operands far apart
    // in magnitude, where a double difference is no longer exact.
    const float a = RandomSingle(gen, -20, 16);
    const float b = RandomSingle(gen, -40, 16);
    const float w = RandomSingle(gen, -12, 0);
    ASSERT_EQ(SingleOfDifferenceTimes(a, b, w), Reference(a, b, w))
        << testing::Hex(a) << " - " << testing::Hex(b) << " times " << testing::Hex(w);
  }
}

TEST(ExactProduct, AProductJustAboveAMidpointRoundsUp) {
  // In double the product lands on the midpoint and rounding to even would
  // then go down; the exact value lies above it.
  const float a = 0x1.70d0b0p+8f;
  const float b = 0x1.5ff0d0p-9f;
  const float w = static_cast<float>(1.0 / 3.0);
  EXPECT_EQ(static_cast<float>((static_cast<double>(a) - b) * w), 0x1.ebc000p+6f) << "double rounding";
  EXPECT_EQ(SingleOfDifferenceTimes(a, b, w), 0x1.ebc002p+6f);
}

TEST(ExactProduct, ZeroesAndNonFiniteValuesPassThrough) {
  EXPECT_EQ(SingleOfDifferenceTimes(5.0f, 5.0f, 0.25f), 0.0f);
  EXPECT_EQ(SingleOfDifferenceTimes(5.0f, 1.0f, 0.0f), 0.0f);
  EXPECT_EQ(SingleOfDifferenceTimes(INFINITY, 1.0f, 0.5f), INFINITY);
  EXPECT_TRUE(std::isnan(SingleOfDifferenceTimes(INFINITY, INFINITY, 0.5f)));
  EXPECT_TRUE(std::isnan(SingleOfDifferenceTimes(NAN, 1.0f, 0.5f)));
}

}  // namespace
}  // namespace halvora
