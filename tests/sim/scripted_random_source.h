// A random source that replays a fixed script of draws and counts them.
#pragma once

#include <cstddef>
#include <vector>

#include "sim/random_source.h"

namespace halvora::testing {

class ScriptedRandomSource final : public RandomSource {
 public:
  explicit ScriptedRandomSource(std::vector<float> script, float after_script = 0.0f)
      : script_(std::move(script)), after_script_(after_script) {}

  void Reseed() override { ++reseeds_; }
  float Next() override {
    const float r = draws_ < script_.size() ? script_[draws_] : after_script_;
    ++draws_;
    return r;
  }

  std::size_t Draws() const { return draws_; }
  int Reseeds() const { return reseeds_; }

 private:
  std::vector<float> script_;
  float after_script_;
  std::size_t draws_ = 0;
  int reseeds_ = 0;
};

}  // namespace halvora::testing
