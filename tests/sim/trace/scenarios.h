// The recorded-trace scenarios: a start-up with chosen parameters and a
// replayable random source, run for a number of ticks, with the model's
// complete state hashed after every tick.
//
// The hashes of every scenario are recorded in recorded_traces.txt
// (script/record-traces writes it) and compared by sim_trace_tests, so that
// any change to any bit of the model's results shows up, with the scenario
// and the tick where it first appears.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "sim/star_field.h"

namespace halvora::testing {

enum class Draws {
  kCountedClock,  // the window's generator, seeded, reseeded from a counter
  kGoldenRatio,   // an even spread that owes nothing to the generator
  kEdges,         // a short cycle of the extreme and the round draws
};

inline constexpr std::array<double, kGroupCount> kDefaultCoefficients = {
    kDefaultCoefficient, kDefaultCoefficient, kDefaultCoefficient, kDefaultCoefficient, kDefaultCoefficient};

struct Scenario {
  std::string_view name;  // no blanks: it starts each of the scenario's lines
  int ticks = 0;
  Parameters params{};  // as the settings leave them after start-up
  // AA..AE; a value other than the default is given as typed text.
  std::array<double, kGroupCount> coefficients = kDefaultCoefficients;
  Draws draws = Draws::kCountedClock;
  std::uint64_t seed = 1;  // for kCountedClock
  float h = 13905.0f;      // field extent at start-up
  float w = 27505.0f;
  // Before tick `resize_at` (counted from 1; 0 never) the extent becomes
  // resize_h x resize_w, as the full-screen toggle does.
  int resize_at = 0;
  float resize_h = 0.0f;
  float resize_w = 0.0f;
};

std::span<const Scenario> Scenarios();

// Starts a field up as the window does, applies the scenario's settings and
// runs its ticks; element k is the hash of the state after tick k + 1.
std::vector<std::uint64_t> RunScenario(const Scenario& scenario);

}  // namespace halvora::testing
