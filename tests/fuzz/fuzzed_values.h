// Values of the model's parameter types from fuzz bytes. One selector byte
// picks an edge of the type (a quarter of the time), a value of everyday size
// (most of the rest) or, rarely, any bit pattern at all.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

#include <fuzzer/FuzzedDataProvider.h>

namespace halvora::fuzzing {

inline constexpr std::array kFloatEdges = {0.0f,
                                           -0.0f,
                                           1.0f,
                                           -1.0f,
                                           0.5f,
                                           2.0f,
                                           std::numeric_limits<float>::max(),
                                           std::numeric_limits<float>::lowest(),
                                           std::numeric_limits<float>::min(),
                                           -std::numeric_limits<float>::min(),
                                           std::numeric_limits<float>::denorm_min(),
                                           -std::numeric_limits<float>::denorm_min(),
                                           0x1.fffffep-1f,
                                           0x1.000002p0f,
                                           1e-30f,
                                           1e30f,
                                           3e34f,
                                           14400.0f,
                                           27000.0f,
                                           std::numeric_limits<float>::infinity(),
                                           -std::numeric_limits<float>::infinity(),
                                           std::numeric_limits<float>::quiet_NaN()};

inline constexpr std::array kDoubleEdges = {0.0,
                                            -0.0,
                                            0.01,
                                            1.0,
                                            -1.0,
                                            2.0,
                                            0.5,
                                            1e-300,
                                            1e300,
                                            std::numeric_limits<double>::max(),
                                            std::numeric_limits<double>::lowest(),
                                            std::numeric_limits<double>::denorm_min(),
                                            std::numeric_limits<double>::infinity(),
                                            -std::numeric_limits<double>::infinity(),
                                            std::numeric_limits<double>::quiet_NaN()};

inline constexpr std::array<std::int16_t, 11> kDecayEdges = {0, 1, 2, 3, 4, -1, 10, 11, 12, INT16_MIN, INT16_MIN + 1};
inline constexpr std::array<std::int16_t, 3> kLargeDecayEdges = {INT16_MAX, INT16_MAX - 1, 1000};

template <typename T, std::size_t N>
T Edge(const std::array<T, N>& edges, std::uint8_t selector) {
  return edges[selector % N];
}

// `scale` is the size of an everyday value: a whole number of -32768..32767
// times scale / 32768.
inline float ConsumeFloat(FuzzedDataProvider& data, float scale) {
  const auto selector = data.ConsumeIntegral<std::uint8_t>();
  if (selector < 64) return Edge(kFloatEdges, selector);
  if (selector < 224) return static_cast<float>(data.ConsumeIntegral<std::int16_t>()) * (scale / 32768.0f);
  return std::bit_cast<float>(data.ConsumeIntegral<std::uint32_t>());
}

inline double ConsumeDouble(FuzzedDataProvider& data, double scale) {
  const auto selector = data.ConsumeIntegral<std::uint8_t>();
  if (selector < 64) return Edge(kDoubleEdges, selector);
  if (selector < 224) return static_cast<double>(data.ConsumeIntegral<std::int16_t>()) * (scale / 32768.0);
  return std::bit_cast<double>(data.ConsumeIntegral<std::uint64_t>());
}

// A decay factor costs up to that many draws per group and tick, so large
// ones come up rarely.
inline std::int16_t ConsumeDecayFactor(FuzzedDataProvider& data) {
  const auto selector = data.ConsumeIntegral<std::uint8_t>();
  if (selector < 64) return Edge(kDecayEdges, selector);
  if (selector < 252) return data.ConsumeIntegralInRange<std::int16_t>(-8, 40);
  if (selector < 254) return Edge(kLargeDecayEdges, data.ConsumeIntegral<std::uint8_t>());
  return data.ConsumeIntegral<std::int16_t>();
}

}  // namespace halvora::fuzzing
