#include "tests/sim/trace/scenarios.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include "tests/sim/field_setup.h"
#include "tests/sim/trace/replayable_sources.h"
#include "tests/sim/trace/state_hash.h"

namespace halvora::testing {
namespace {

constexpr Parameters WithDecay(std::int16_t decay_factor) {
  Parameters p;
  p.L1_DecayFactor = decay_factor;
  return p;
}

constexpr Parameters WithMag0(float mag0) {
  Parameters p;
  p.Mag0 = mag0;
  return p;
}

constexpr Parameters WithFlags(bool start_at_cm, bool dynamics, bool level0_hidden) {
  Parameters p;
  p.L1_Start_At_L0_CM = start_at_cm;
  p.L0_to_L1_Dynamics = dynamics;
  p.L0_Hidden = level0_hidden;
  return p;
}

constexpr std::array<double, kGroupCount> All(double coefficient) {
  return {coefficient, coefficient, coefficient, coefficient, coefficient};
}

// Magnifications such as 0.1, 0.3 and 1.1 are not exact: Mag0 - 1 and
// Mag0 + 1 then round apart in single and in double.
const Scenario kScenarios[] = {
    {.name = "defaults", .ticks = 400},
    {.name = "defaults-small-field", .ticks = 200, .seed = 2, .h = 600.0f, .w = 800.0f},
    {.name = "defaults-golden-ratio", .ticks = 200, .draws = Draws::kGoldenRatio},
    {.name = "defaults-edge-draws", .ticks = 100, .draws = Draws::kEdges},
    {.name = "start-anywhere", .ticks = 200, .params = WithFlags(false, true, true), .seed = 3},
    {.name = "no-dynamics", .ticks = 150, .params = WithFlags(true, false, true), .seed = 4},
    {.name = "start-anywhere-no-dynamics", .ticks = 150, .params = WithFlags(false, false, true), .seed = 5},
    {.name = "level0-shown", .ticks = 50, .params = WithFlags(true, true, false), .seed = 6},
    {.name = "decay-minus-5", .ticks = 100, .params = WithDecay(-5), .seed = 7},
    {.name = "decay-0", .ticks = 100, .params = WithDecay(0), .seed = 8},
    {.name = "decay-1", .ticks = 100, .params = WithDecay(1), .seed = 9},
    {.name = "decay-2", .ticks = 100, .params = WithDecay(2), .seed = 10},
    {.name = "decay-5", .ticks = 100, .params = WithDecay(5), .seed = 11},
    {.name = "decay-10", .ticks = 100, .params = WithDecay(10), .seed = 12},
    {.name = "decay-30", .ticks = 100, .params = WithDecay(30), .seed = 13},
    {.name = "mag0-minus-3", .ticks = 100, .params = WithMag0(-3.0f), .seed = 14},
    {.name = "mag0-minus-1", .ticks = 100, .params = WithMag0(-1.0f), .seed = 15},
    {.name = "mag0-minus-0.5", .ticks = 100, .params = WithMag0(-0.5f), .seed = 16},
    {.name = "mag0-0", .ticks = 100, .params = WithMag0(0.0f), .seed = 17},
    {.name = "mag0-0.1", .ticks = 100, .params = WithMag0(0.1f), .seed = 30},
    {.name = "mag0-0.3", .ticks = 100, .params = WithMag0(0.3f), .seed = 28},
    {.name = "mag0-0.5", .ticks = 100, .params = WithMag0(0.5f), .seed = 18},
    {.name = "mag0-1.1", .ticks = 100, .params = WithMag0(1.1f), .seed = 29},
    {.name = "mag0-2", .ticks = 100, .params = WithMag0(2.0f), .seed = 19},
    {.name = "mag0-3", .ticks = 100, .params = WithMag0(3.0f), .seed = 20},
    {.name = "coefficients-0", .ticks = 80, .coefficients = All(0.0), .seed = 21},
    {.name = "coefficients-1", .ticks = 80, .coefficients = All(1.0), .seed = 22},
    {.name = "coefficients-2.5", .ticks = 80, .coefficients = All(2.5), .seed = 23},
    {.name = "coefficients-minus-0.3", .ticks = 80, .coefficients = All(-0.3), .seed = 24},
    {.name = "coefficients-mixed", .ticks = 80, .coefficients = {0.25, 0.125, 1.0, 3.0, -1.0}, .seed = 25},
    {.name = "full-screen-toggle", .ticks = 120, .seed = 26, .resize_at = 61, .resize_h = 600.0f, .resize_w = 800.0f},
    {.name = "empty-field", .ticks = 30, .seed = 27, .h = 0.0f, .w = 0.0f},
    // Every centre of mass at Left 0 and a positive Top: nothing may drift.
    {.name = "no-width", .ticks = 30, .seed = 31, .h = 600.0f, .w = 0.0f},
    {.name = "mixed-golden-ratio",
     .ticks = 100,
     .params = {.L1_Start_At_L0_CM = false, .Mag0 = 2.0f, .L1_DecayFactor = 30},
     .coefficients = All(1.0),
     .draws = Draws::kGoldenRatio},
    {.name = "mag0-minus-3-edge-draws", .ticks = 60, .params = WithMag0(-3.0f), .draws = Draws::kEdges},
};

std::unique_ptr<RandomSource> MakeSource(const Scenario& scenario) {
  switch (scenario.draws) {
    case Draws::kGoldenRatio:
      return std::make_unique<GoldenRatioSource>();
    case Draws::kEdges:
      // 0, the largest single below 1, and draws on and near element edges.
      return std::make_unique<CyclicSource>(std::vector<float>{0.0f, std::nextafter(1.0f, 0.0f), 0.5f, 0.1f, 0.95f,
                                                               0.05f, 0.75f, 0.3f, 0.0f, 0.0f, 0.9f});
    case Draws::kCountedClock:
      break;
  }
  return std::make_unique<CountedClockSource>(scenario.seed);
}

// A coefficient the user typed: its text is the shortest that reads back as
// the number.
Coefficient Typed(double number) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
  return Coefficient::FromText(std::string(text.data(), end), number);
}

}  // namespace

std::span<const Scenario> Scenarios() { return kScenarios; }

std::vector<std::uint64_t> RunScenario(const Scenario& scenario) {
  StarField field;
  StartUp(field, scenario.h, scenario.w);
  // The settings sequence sets the parameters and applies the level-0
  // colour after its answer.
  field.Params() = scenario.params;
  field.ApplyLevel0Color();
  for (Group g : kAllGroups) {
    const double c = scenario.coefficients[static_cast<std::size_t>(GroupIndex(g))];
    if (c != kDefaultCoefficient) field.GroupOf(g).coefficient = Typed(c);
  }

  const std::unique_ptr<RandomSource> random = MakeSource(scenario);
  std::vector<std::uint64_t> hashes;
  hashes.reserve(static_cast<std::size_t>(scenario.ticks));
  for (int tick = 1; tick <= scenario.ticks; ++tick) {
    if (tick == scenario.resize_at) field.SetFieldExtent(scenario.resize_h, scenario.resize_w);
    field.Tick(*random);
    hashes.push_back(HashState(field));
  }
  return hashes;
}

}  // namespace halvora::testing
