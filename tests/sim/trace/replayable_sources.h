// Random sources whose every draw is fixed in advance, for the recorded
// traces: a run of a scenario replays bit for bit, on any machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "sim/pcg32_random_source.h"
#include "sim/random_source.h"

namespace halvora::testing {

// The window's generator, with a counter that advances by one tick interval
// at every reseed standing in for the clock: the tick's reseed still goes
// through the generator's own mixing, but never reads the time.
class CountedClockSource final : public RandomSource {
 public:
  explicit CountedClockSource(std::uint64_t seed) : generator_(seed) {}

  void Reseed() override { generator_.MixIn(reading_ += kTickIntervalNs); }
  float Next() override { return generator_.Next(); }

 private:
  static constexpr std::uint64_t kTickIntervalNs = 100'000'000;
  Pcg32RandomSource generator_;
  std::uint64_t reading_ = 0;
};

// A fixed list of draws, over and over.
class CyclicSource final : public RandomSource {
 public:
  explicit CyclicSource(std::vector<float> draws) : draws_(std::move(draws)) {}

  void Reseed() override {}
  float Next() override {
    const float r = draws_[next_];
    next_ = (next_ + 1) % draws_.size();
    return r;
  }

 private:
  std::vector<float> draws_;
  std::size_t next_ = 0;
};

// Draw k is the fraction of k times the golden ratio, cut to 24 bits: an
// even spread over [0, 1) that owes nothing to the window's generator. Each
// value is an exact single, so no rounding enters the script.
class GoldenRatioSource final : public RandomSource {
 public:
  void Reseed() override {}
  float Next() override {
    k_ += 0x9E3779B9U;  // 2^32 / golden ratio
    return static_cast<float>(k_ >> 8U) * 0x1p-24f;
  }

 private:
  std::uint32_t k_ = 0;
};

}  // namespace halvora::testing
