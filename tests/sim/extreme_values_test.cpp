// Ticks with extreme values of every parameter: no crash, no undefined
// behaviour (this runs under the sanitizers too), and the counts keep their
// ranges.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>

#include "sim/pcg32_random_source.h"
#include "sim/star_field.h"
#include "tests/sim/field_setup.h"

namespace halvora {
namespace {

// The window's generator, reseeded from a tick counter instead of the
// clock so that a failure can be replayed.
class ReplayableSource final : public RandomSource {
 public:
  explicit ReplayableSource(std::uint64_t seed) : inner_(seed) {}
  void Reseed() override { inner_.MixIn(++reseeds_); }
  float Next() override { return inner_.Next(); }

 private:
  Pcg32RandomSource inner_;
  std::uint64_t reseeds_ = 0;
};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kDenormal = std::numeric_limits<float>::denorm_min();

void ExpectInvariants(const StarField& field, const Parameters& params, float h, float w) {
  for (Group g : kAllGroups) {
    const int first = FirstLevel0Of(g);
    int visible0 = 0;
    for (int i = 0; i < kStarsPerGroup; ++i) {
      const Star& s = field.Level0(first + i);
      visible0 += s.Visible ? 1 : 0;
      ASSERT_EQ(s.Width, 250.0f);
      ASSERT_EQ(s.Height, 250.0f);
      ASSERT_EQ(s.FillColor, 0x8000000Au);
      ASSERT_EQ(s.BorderColor, 0x8000000Au);
      const Star& l1 = field.Level1(g, i);
      ASSERT_EQ(l1.Width, 495.0f);
      ASSERT_EQ(l1.FillColor, kLevel1Colors[static_cast<std::size_t>(GroupIndex(g))]);
    }
    ASSERT_GE(visible0, 0);
    ASSERT_LE(visible0, 9) << "group " << GroupIndex(g);
    ASSERT_GE(field.GroupOf(g).count0, 1);
    ASSERT_LE(field.GroupOf(g).count0, 10);
  }
  int visible1a = 0;
  for (int i = 0; i < kStarsPerGroup; ++i) visible1a += field.Level1(Group::A, i).Visible ? 1 : 0;
  ASSERT_EQ(field.Count1A(), visible1a);
  ASSERT_EQ(field.CountCaption(), "Zero count = " + std::to_string(field.GroupOf(Group::A).count0) +
                                      "       One count = " + std::to_string(visible1a));
  // The tick changes no parameter and not the extent.
  ASSERT_EQ(field.Params().L1_Start_At_L0_CM, params.L1_Start_At_L0_CM);
  ASSERT_EQ(field.Params().L0_to_L1_Dynamics, params.L0_to_L1_Dynamics);
  ASSERT_EQ(field.Params().L1_DecayFactor, params.L1_DecayFactor);
  ASSERT_EQ(field.Params().L0_Hidden, params.L0_Hidden);
  if (params.Mag0 == params.Mag0) {
    ASSERT_EQ(field.Params().Mag0, params.Mag0);
  }
  ASSERT_EQ(field.H(), h);
  ASSERT_EQ(field.W(), w);
}

TEST(ExtremeValues, TicksKeepTheirInvariantsForAnyParameterValue) {
  const float kMag0[] = {1.0f,      0.0f,       -0.0f, 0.5f,   2.0f,    -1.0f,    -3.5f, FLT_MIN, -FLT_MIN,
                         kDenormal, -kDenormal, 1e20f, -1e20f, FLT_MAX, -FLT_MAX, kInf,  -kInf,   kNaN};
  const std::int16_t kDecay[] = {INT16_MIN, -1, 0, 1, 3, 11, INT16_MAX};
  const struct {
    float h, w;
  } kExtents[] = {{0.0f, 0.0f}, {15705.0f, 28305.0f}, {kDenormal, 1.0f}, {FLT_MAX, FLT_MAX}, {-600.0f, -800.0f}};
  const double kCoefficients[] = {0.01, 0.0, -2.5, 1.0, 1e300, -DBL_MAX, DBL_MIN};

  int combination = 0;
  for (float mag0 : kMag0) {
    for (const auto& extent : kExtents) {
      for (std::int16_t decay : kDecay) {
        for (int flags = 0; flags < 4; ++flags) {
          ++combination;
          SCOPED_TRACE(::testing::Message() << "Mag0 " << mag0 << " H " << extent.h << " W " << extent.w << " decay "
                                            << decay << " flags " << flags);
          StarField field;
          testing::StartUp(field, extent.h, extent.w);
          Parameters& p = field.Params();
          p.Mag0 = mag0;
          p.L1_DecayFactor = decay;
          p.L1_Start_At_L0_CM = (flags & 1) != 0;
          p.L0_to_L1_Dynamics = (flags & 2) != 0;
          for (Group g : kAllGroups) {
            const double c =
                kCoefficients[static_cast<std::size_t>(combination + GroupIndex(g)) % std::size(kCoefficients)];
            field.GroupOf(g).coefficient = Coefficient::FromText("typed", c);
          }
          const Parameters before = p;
          ReplayableSource random(static_cast<std::uint64_t>(combination));
          const int ticks = decay > 100 ? 3 : 40;
          for (int k = 0; k < ticks; ++k) {
            field.Tick(random);
            ASSERT_NO_FATAL_FAILURE(ExpectInvariants(field, before, extent.h, extent.w)) << "tick " << k;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace halvora
