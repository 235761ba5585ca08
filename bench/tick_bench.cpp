// Cost of one tick of the star field, against a floor that does only what
// any tick must: the same number of draws from the window's generator and
// one pass over the 100 stars.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "sim/pcg32_random_source.h"
#include "sim/star_field.h"

namespace halvora {
namespace {

// A 1920 x 1080 screen at 96 dpi is 28800 x 16200 twips; the field is that
// minus the design size of a level-0 star, as start-up computes it.
constexpr float kScreenH = 1080.0f * 15.0f;
constexpr float kScreenW = 1920.0f * 15.0f;
constexpr float kFieldH = kScreenH - kDesignStarSize;
constexpr float kFieldW = kScreenW - kDesignStarSize;

constexpr int kWarmUpTicks = 1000;
constexpr std::uint64_t kSeed = 0x5eed;

// Counts the draws of the window's generator, to size the floor.
class CountingSource final : public RandomSource {
 public:
  explicit CountingSource(RandomSource& inner) : inner_(inner) {}
  void Reseed() override { inner_.Reseed(); }
  float Next() override {
    ++draws;
    return inner_.Next();
  }
  std::int64_t draws = 0;

 private:
  RandomSource& inner_;
};

void StartUp(StarField& field) {
  field.ResetToDefaults();
  field.ApplyLevel0Color();
  field.SetFieldExtent(kFieldH, kFieldW);
  field.ResetStars();
}

void WarmUp(StarField& field, RandomSource& random) {
  for (int k = 0; k < kWarmUpTicks; ++k) field.Tick(random);
}

void RunTicks(benchmark::State& state, StarField& field) {
  Pcg32RandomSource random(kSeed);
  WarmUp(field, random);
  for (auto _ : state) {
    field.Tick(random);
    benchmark::ClobberMemory();
  }
}

void BM_TickDefaults(benchmark::State& state) {
  StarField field;
  StartUp(field);
  RunTicks(state, field);
}
BENCHMARK(BM_TickDefaults);

// Arguments: L0_to_L1_Dynamics, L1_Start_At_L0_CM.
void BM_TickFlags(benchmark::State& state) {
  StarField field;
  StartUp(field);
  field.Params().L0_to_L1_Dynamics = state.range(0) != 0;
  field.Params().L1_Start_At_L0_CM = state.range(1) != 0;
  RunTicks(state, field);
}
BENCHMARK(BM_TickFlags)->ArgNames({"dynamics", "start_at_cm"})->ArgsProduct({{0, 1}, {0, 1}});

void BM_TickDecayFactorMax(benchmark::State& state) {
  StarField field;
  StartUp(field);
  field.Params().L1_DecayFactor = INT16_MAX;
  RunTicks(state, field);
}
BENCHMARK(BM_TickDecayFactorMax);

// The floor of a default tick: one reseed, as many draws as a default tick
// makes on average, and one pass over the 100 stars.
void BM_TickFloor(benchmark::State& state) {
  StarField field;
  StartUp(field);
  Pcg32RandomSource inner(kSeed);
  CountingSource counting(inner);
  WarmUp(field, counting);
  counting.draws = 0;
  for (int k = 0; k < kWarmUpTicks; ++k) field.Tick(counting);
  const std::int64_t draws_per_tick = (counting.draws + kWarmUpTicks / 2) / kWarmUpTicks;
  state.counters["draws_per_tick"] = static_cast<double>(draws_per_tick);

  Pcg32RandomSource random(kSeed);
  RandomSource& source = random;  // draw through the interface, as the tick does
  for (auto _ : state) {
    source.Reseed();
    float sum = 0.0f;
    for (std::int64_t k = 0; k < draws_per_tick; ++k) sum += source.Next();
    int visible = 0;
    for (int e = 0; e < kLevel0StarCount; ++e) visible += field.Level0(e).Visible ? 1 : 0;
    for (Group g : kAllGroups) {
      for (int i = 0; i < kStarsPerGroup; ++i) visible += field.Level1(g, i).Visible ? 1 : 0;
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(visible);
  }
}
BENCHMARK(BM_TickFloor);

}  // namespace
}  // namespace halvora
