// Fuzzes the model: parameters of any value of their types, any field
// extent, changes between ticks and scripted draws.
//
// Two fields start up as the window starts its own and run the same ticks on
// the same draws: one through Tick(), the other through the tick's public
// steps one at a time, each step checked (see checked_tick.h). After every
// tick both must hold the same bits and have taken the same draws.
//
// Input: the settings and the plan of ticks are read from the end of the
// bytes (FuzzedDataProvider's integers); whatever is left at the front is the
// draw script, three bytes a draw.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "sim/star_field.h"
#include "tests/fuzz/byte_draws.h"
#include "tests/fuzz/checked_tick.h"
#include "tests/fuzz/field_comparison.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzzed_values.h"

namespace halvora::fuzzing {
namespace {

constexpr int kMostTicks = 8;
// Large decay factors take tens of thousands of draws per tick; a run stops
// after the tick that passes this many, to keep the executions coming.
constexpr std::size_t kDrawBudget = 100'000;

// Everything the settings sequence and the full-screen toggle can change.
struct Settings {
  Parameters params;
  float h = 14400.0f;
  float w = 27000.0f;
  std::array<double, kGroupCount> coefficients{kDefaultCoefficient, kDefaultCoefficient, kDefaultCoefficient,
                                               kDefaultCoefficient, kDefaultCoefficient};
};

void ConsumeFlags(FuzzedDataProvider& data, Parameters& params) {
  const auto flags = data.ConsumeIntegral<std::uint8_t>();
  params.L1_Start_At_L0_CM = flags & 1;
  params.L0_to_L1_Dynamics = flags & 2;
  params.L0_Hidden = flags & 4;
}

// One setting changes, or none (the most common case).
void ConsumeChange(FuzzedDataProvider& data, Settings& settings) {
  switch (data.ConsumeIntegralInRange(0, 9)) {
    case 0:
      settings.params.Mag0 = ConsumeFloat(data, 4.0f);
      break;
    case 1:
      settings.params.L1_DecayFactor = ConsumeDecayFactor(data);
      break;
    case 2:
      ConsumeFlags(data, settings.params);
      break;
    case 3:
      settings.h = ConsumeFloat(data, 32768.0f);
      settings.w = ConsumeFloat(data, 32768.0f);
      break;
    case 4: {
      const auto g = data.ConsumeIntegralInRange<std::size_t>(0, kGroupCount - 1);
      settings.coefficients[g] = ConsumeDouble(data, 8.0);
      break;
    }
    default:
      break;
  }
}

Settings ConsumeSettings(FuzzedDataProvider& data) {
  Settings settings;
  ConsumeFlags(data, settings.params);
  settings.params.Mag0 = ConsumeFloat(data, 4.0f);
  settings.params.L1_DecayFactor = ConsumeDecayFactor(data);
  settings.h = ConsumeFloat(data, 32768.0f);
  settings.w = ConsumeFloat(data, 32768.0f);
  for (double& coefficient : settings.coefficients) coefficient = ConsumeDouble(data, 8.0);
  return settings;
}

void Apply(const Settings& settings, StarField& field) {
  const bool recolour = field.Params().L0_Hidden != settings.params.L0_Hidden;
  field.Params() = settings.params;
  field.SetFieldExtent(settings.h, settings.w);
  for (Group g : kAllGroups) {
    const double number = settings.coefficients[static_cast<std::size_t>(GroupIndex(g))];
    field.GroupOf(g).coefficient = Coefficient::FromText("typed", number);
  }
  if (recolour) field.ApplyLevel0Color();
}

// The window's start-up, with a first extent.
void StartUp(StarField& field, const Settings& settings) {
  field.ResetToDefaults();
  field.ApplyLevel0Color();
  field.SetFieldExtent(settings.h, settings.w);
  field.ResetStars();
}

}  // namespace
}  // namespace halvora::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace halvora;
  using namespace halvora::fuzzing;
  FuzzedDataProvider data(bytes, size);
  Settings settings = ConsumeSettings(data);
  const int ticks = data.ConsumeIntegralInRange(1, kMostTicks);
  std::vector<Settings> plan;
  for (int t = 0; t < ticks; ++t) {
    ConsumeChange(data, settings);
    plan.push_back(settings);
  }
  const std::vector<std::uint8_t> script = data.ConsumeRemainingBytes<std::uint8_t>();

  StarField whole;
  StarField stepwise;
  StartUp(whole, plan.front());
  StartUp(stepwise, plan.front());
  ByteDraws whole_draws(script);
  ByteDraws stepwise_draws(script);
  RunFacts facts;
  std::size_t tick = 0;
  for (const Settings& tick_settings : plan) {
    ++tick;
    Apply(tick_settings, whole);
    Apply(tick_settings, stepwise);
    CheckBetweenTicks(stepwise, facts);
    whole.Tick(whole_draws);
    CheckedTick(stepwise, stepwise_draws, facts);
    FUZZ_CHECK(SameField(whole, stepwise));
    FUZZ_CHECK(whole_draws.Draws() == stepwise_draws.Draws());
    FUZZ_CHECK(whole_draws.Reseeds() == tick && stepwise_draws.Reseeds() == tick);
    CheckBetweenTicks(stepwise, facts);
    if (whole_draws.Draws() > kDrawBudget) break;
  }
  return 0;
}
