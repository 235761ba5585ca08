// The source of the uniform draws that the tick consumes.
//
// The tick calls Reseed() once at its start and then Next() for every draw,
// in a fixed order. Next() must return a single-precision value r with
// 0 <= r < 1. A running field passes Pcg32RandomSource; tests pass scripted sources.
#pragma once

namespace halvora {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Reseed() = 0;
  virtual float Next() = 0;
};

}  // namespace halvora
