// The window's random source: a PCG32 generator (O'Neill's permuted
// congruential generator, XSH-RR output) reseeded from a high-resolution clock.
//
// Reseed() mixes the clock reading into the generator's current state rather
// than replacing the state by it: two reseeds within the same clock tick, or
// on a machine with a coarse clock, still lead to different streams, so the
// field never replays the same picture tick after tick.
#pragma once

#include <cstdint>

#include "sim/random_source.h"

namespace halvora {

class Pcg32RandomSource final : public RandomSource {
 public:
  // Seeds from the clock.
  Pcg32RandomSource();
  // Seeds from `seed` alone; Reseed() still mixes in the clock.
  explicit Pcg32RandomSource(std::uint64_t seed);

  void Reseed() override;
  // The top 24 bits of the next output, scaled by 2^-24: every value is an
  // exact single-precision number in [0, 1), and 1 cannot occur.
  float Next() override;

  // Mixes an arbitrary reading into the state; Reseed() passes the clock.
  void MixIn(std::uint64_t reading);

 private:
  std::uint32_t NextBits();

  std::uint64_t state_ = 0;
};

}  // namespace halvora
