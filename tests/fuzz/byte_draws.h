// A random source that replays fuzz bytes as draws: every three bytes make
// one 24-bit number scaled by 2^-24, so each draw is an exact single in
// [0, 1), as the window's own source delivers. The bytes are used again from
// the start when they run out; without any, every draw is 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim/random_source.h"

namespace halvora::fuzzing {

class ByteDraws final : public RandomSource {
 public:
  explicit ByteDraws(const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i + 3 <= bytes.size(); i += 3) {
      const std::uint32_t bits =
          static_cast<std::uint32_t>(bytes[i]) << 16 | static_cast<std::uint32_t>(bytes[i + 1]) << 8 | bytes[i + 2];
      script_.push_back(static_cast<float>(bits) * 0x1p-24f);
    }
    if (script_.empty()) script_.push_back(0.0f);
  }

  void Reseed() override { ++reseeds_; }

  // Called once per decay, up to 32766 times per group and tick: kept out
  // of the coverage feedback, which would only slow the fuzzer down.
  __attribute__((no_sanitize("coverage"))) float Next() override {
    if (next_ == script_.size()) next_ = 0;
    ++draws_;
    return script_[next_++];
  }

  std::size_t Draws() const { return draws_; }
  std::size_t Reseeds() const { return reseeds_; }

 private:
  std::vector<float> script_;
  std::size_t next_ = 0;
  std::size_t draws_ = 0;
  std::size_t reseeds_ = 0;
};

}  // namespace halvora::fuzzing
