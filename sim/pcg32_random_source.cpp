#include "sim/pcg32_random_source.h"

#include <chrono>

namespace halvora {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;  // any odd constant

// SplitMix64's finaliser: every input bit affects every output bit, so a
// reading that differs from the last one only in its low bits still moves
// the generator to an unrelated state.
std::uint64_t Scramble(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

std::uint64_t ClockReading() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace

Pcg32RandomSource::Pcg32RandomSource() : Pcg32RandomSource(ClockReading()) {}

Pcg32RandomSource::Pcg32RandomSource(std::uint64_t seed) : state_(Scramble(seed)) {}

void Pcg32RandomSource::Reseed() { MixIn(ClockReading()); }

void Pcg32RandomSource::MixIn(std::uint64_t reading) { state_ = Scramble(state_ ^ Scramble(reading)); }

std::uint32_t Pcg32RandomSource::NextBits() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
  const auto rotation = static_cast<std::uint32_t>(old >> 59U);
  return (xorshifted >> rotation) | (xorshifted << ((32U - rotation) & 31U));
}

float Pcg32RandomSource::Next() {
  constexpr float kTwoToMinus24 = 1.0f / 16777216.0f;
  return static_cast<float>(NextBits() >> 8U) * kTwoToMinus24;
}

}  // namespace halvora
