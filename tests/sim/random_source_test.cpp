// The window's random source.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "sim/pcg32_random_source.h"

namespace halvora {
namespace {

std::vector<float> Draws(RandomSource& random, int n) {
  std::vector<float> out;
  for (int k = 0; k < n; ++k) out.push_back(random.Next());
  return out;
}

TEST(Pcg32RandomSource, DrawsAreMultiplesOfTwoToTheMinus24InTheUnitInterval) {
  Pcg32RandomSource random(12345);
  constexpr int kDraws = 200000;
  std::array<int, 10> per_element{};
  float largest = 0.0f;
  for (int k = 0; k < kDraws; ++k) {
    const float r = random.Next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    const double scaled = std::ldexp(static_cast<double>(r), 24);
    ASSERT_EQ(scaled, std::floor(scaled)) << r;
    ++per_element[static_cast<std::size_t>(static_cast<double>(r) * 10.0)];
    if (r > largest) largest = r;
  }
  // Every element is picked about a tenth of the time, and the draws reach
  // up to the top of the interval.
  for (int count : per_element) {
    EXPECT_GT(count, kDraws / 10 - 1500);
    EXPECT_LT(count, kDraws / 10 + 1500);
  }
  EXPECT_GT(largest, 0.9999f);
}

TEST(Pcg32RandomSource, SameSeedAndReadingsGiveTheSameStream) {
  Pcg32RandomSource a(77);
  Pcg32RandomSource b(77);
  EXPECT_EQ(Draws(a, 16), Draws(b, 16));
  a.MixIn(123456789);
  b.MixIn(123456789);
  EXPECT_EQ(Draws(a, 16), Draws(b, 16));

  Pcg32RandomSource c(77);
  Pcg32RandomSource d(78);
  EXPECT_NE(Draws(c, 16), Draws(d, 16));
}

// A reseed mixes the reading into the current state: the same clock reading
// twice in a row must not replay the stream that followed the first.
TEST(Pcg32RandomSource, MixingTheSameReadingTwiceGivesANewStream) {
  Pcg32RandomSource random(5);
  random.MixIn(1000);
  const std::vector<float> first = Draws(random, 16);
  random.MixIn(1000);
  EXPECT_NE(Draws(random, 16), first);

  // Readings that differ in their lowest bit only still lead apart.
  Pcg32RandomSource x(5);
  Pcg32RandomSource y(5);
  x.MixIn(1000);
  y.MixIn(1001);
  EXPECT_NE(Draws(x, 16), Draws(y, 16));
}

TEST(Pcg32RandomSource, BackToBackReseedsNeverReplayAStream) {
  Pcg32RandomSource random(9);
  std::set<std::vector<float>> seen;
  for (int k = 0; k < 200; ++k) {
    random.Reseed();
    EXPECT_TRUE(seen.insert(Draws(random, 4)).second) << "reseed " << k;
  }
}

}  // namespace
}  // namespace halvora
