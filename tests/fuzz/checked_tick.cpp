#include "tests/fuzz/checked_tick.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "tests/fuzz/drift_checks.h"
#include "tests/fuzz/field_comparison.h"
#include "tests/fuzz/fuzz_check.h"

namespace halvora::fuzzing {
namespace {

int VisibleLevel0(const StarField& field, Group g) {
  int visible = 0;
  for (int i = FirstLevel0Of(g); i < FirstLevel0Of(g) + kStarsPerGroup; ++i) visible += field.Level0(i).Visible;
  return visible;
}

int VisibleLevel1(const StarField& field, Group g) {
  int visible = 0;
  for (const Star& star : field.GroupOf(g).level1) visible += star.Visible;
  return visible;
}

// Per group, at most one level-0 star differs between the two fields.
void CheckOneLevel0ChangePerGroup(const StarField& before, const StarField& after, bool shown) {
  for (Group g : kAllGroups) {
    int changed = 0;
    for (int i = FirstLevel0Of(g); i < FirstLevel0Of(g) + kStarsPerGroup; ++i) {
      if (SameStar(before.Level0(i), after.Level0(i))) continue;
      ++changed;
      FUZZ_CHECK(after.Level0(i).Visible == shown);
      if (!shown) {
        Star unhidden = after.Level0(i);
        unhidden.Visible = true;
        FUZZ_CHECK(SameStar(before.Level0(i), unhidden));
      }
    }
    FUZZ_CHECK(changed <= 1);
  }
}

void Spawn(StarField& field, ByteDraws& draws) {
  const StarField before = field;
  const std::size_t first_draw = draws.Draws();
  field.SpawnLevel0(draws);
  FUZZ_CHECK(draws.Draws() - first_draw == 15);
  FUZZ_CHECK(SameApartFrom(before, field, {.level0 = true}));
  CheckOneLevel0ChangePerGroup(before, field, true);
  for (Group g : kAllGroups) FUZZ_CHECK(VisibleLevel0(field, g) >= 1);
}

void CountLevel0(StarField& field) {
  const StarField before = field;
  field.CountLevel0();
  FUZZ_CHECK(SameApartFrom(before, field, {.count0 = true}));
  for (Group g : kAllGroups) {
    const int count = field.GroupOf(g).count0;
    FUZZ_CHECK(count == VisibleLevel0(field, g));
    FUZZ_CHECK(count >= 1 && count <= kStarsPerGroup);
  }
}

void ResetCentres(StarField& field) {
  const StarField before = field;
  field.ResetCentresOfMass();
  FUZZ_CHECK(SameApartFrom(before, field, {.centres = kEveryGroup}));
  for (Group g : kAllGroups) FUZZ_CHECK(field.GroupOf(g).CGX0 == 0.0f && field.GroupOf(g).CGY0 == 0.0f);
}

// The mass factor lies in (0, count] unless a distance of a visible level-0
// star, or the sum of the two centre coordinates, leaves the single range.
bool MassFactorInRange(const StarField& field, Group g) {
  for (int i = FirstLevel0Of(g); i < FirstLevel0Of(g) + kStarsPerGroup; ++i) {
    const Star& star = field.Level0(i);
    if (star.Visible && !std::isfinite(std::fabs(star.Top) + std::fabs(star.Left))) return false;
  }
  return !std::isnan(field.GroupOf(g).CGX0 + field.GroupOf(g).CGY0);
}

bool SameValue(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Where a level-1 star lands without the centre of mass: r times the extent,
// 0 <= r < 1, so between 0 and the extent.
bool InUnmagnifiedField(float v, float extent) {
  if (!std::isfinite(extent)) return true;
  return std::min(0.0f, extent) <= v && v <= std::max(0.0f, extent);
}

bool IsBirthWeight(Group g, double weight, bool mass_factor_may_be_nan) {
  if (g == Group::A) return weight >= 0.01 || (std::isnan(weight) && mass_factor_may_be_nan);
  for (int count = 1; count <= kStarsPerGroup; ++count) {
    const double expected = 1.0 / count;
    if (weight == (g == Group::E ? static_cast<double>(static_cast<float>(expected)) : expected)) return true;
  }
  return false;
}

void CheckCentreOfSingleStar(const StarField& field, Group g) {
  const StarGroup& grp = field.GroupOf(g);
  if (grp.count0 != 1) return;
  for (int i = FirstLevel0Of(g); i < FirstLevel0Of(g) + kStarsPerGroup; ++i) {
    const Star& star = field.Level0(i);
    if (star.Visible) FUZZ_CHECK(SameValue(grp.CGX0, star.Left) && SameValue(grp.CGY0, star.Top));
  }
}

void CheckBirth(const StarField& field, Group g) {
  const StarGroup& grp = field.GroupOf(g);
  const Parameters& params = field.Params();
  bool found = false;
  for (const Star& star : grp.level1) {
    if (!star.Visible) continue;
    found = found || (params.L1_Start_At_L0_CM
                          ? SameBits(star.Top, grp.CGY0) && SameBits(star.Left, grp.CGX0)
                          : InUnmagnifiedField(star.Top, field.H()) && InUnmagnifiedField(star.Left, field.W()));
  }
  FUZZ_CHECK(found);
}

void FormAndDecay(StarField& field, Group g, ByteDraws& draws, RunFacts& facts) {
  const StarField before = field;
  const std::size_t first_draw = draws.Draws();
  field.FormAndDecayL1(g, draws);
  const unsigned bit = 1u << GroupIndex(g);
  FUZZ_CHECK(SameApartFrom(before, field, {.centres = bit, .level1 = bit, .weights = bit}));
  FUZZ_CHECK(VisibleLevel1(field, g) <= VisibleLevel1(before, g) + 1);
  CheckCentreOfSingleStar(field, g);

  // One draw for the new star, two more to place it off the centre of mass,
  // then one per decay: at most decay factor - 1 of them, since the mass
  // factor is above 0, and, while it is at most the count, at least
  // decay factor - count.
  const std::size_t placement = field.Params().L1_Start_At_L0_CM ? 0 : 2;
  const std::size_t used = draws.Draws() - first_draw;
  FUZZ_CHECK(used >= 1 + placement);
  const long decays = static_cast<long>(used - 1 - placement);
  const long decay_factor = field.Params().L1_DecayFactor;
  FUZZ_CHECK(decays <= std::max(0L, decay_factor - 1));
  const bool in_range = MassFactorInRange(field, g);
  if (in_range) FUZZ_CHECK(decays >= std::max(0L, decay_factor - field.GroupOf(g).count0));
  if (g == Group::A && !in_range) facts.group_a_weight_may_be_nan = true;

  if (decays == 0) CheckBirth(field, g);
  const StarGroup& grp = field.GroupOf(g);
  int changed_weights = 0;
  for (std::size_t i = 0; i < kStarsPerGroup; ++i) {
    if (SameBits(grp.weight[i], before.GroupOf(g).weight[i])) continue;
    ++changed_weights;
    FUZZ_CHECK(IsBirthWeight(g, grp.weight[i], !in_range));
  }
  FUZZ_CHECK(changed_weights <= 1);
}

void CountLevel1A(StarField& field) {
  const StarField before = field;
  field.CountLevel1A();
  FUZZ_CHECK(SameApartFrom(before, field, {.count1A = true}));
  FUZZ_CHECK(field.Count1A() == VisibleLevel1(field, Group::A));
}

void ComposeCaption(StarField& field) {
  const StarField before = field;
  field.ComposeCountCaption();
  FUZZ_CHECK(SameApartFrom(before, field, {.caption = true}));
  const std::string expected = "Zero count = " + std::to_string(field.GroupOf(Group::A).count0) +
                               "       One count = " + std::to_string(field.Count1A());
  FUZZ_CHECK(field.CountCaption() == expected);
}

void Drift(StarField& field) {
  const StarField before = field;
  field.DriftL1();
  FUZZ_CHECK(SameApartFrom(before, field, {.level1 = kEveryGroup}));
  for (Group g : kAllGroups) {
    for (int i = 0; i < kStarsPerGroup; ++i) CheckDriftedStar(before, field, g, i);
  }
}

void Expire(StarField& field, ByteDraws& draws) {
  const StarField before = field;
  const std::size_t first_draw = draws.Draws();
  field.ExpireLevel0(draws);
  FUZZ_CHECK(draws.Draws() - first_draw == 5);
  FUZZ_CHECK(SameApartFrom(before, field, {.level0 = true}));
  CheckOneLevel0ChangePerGroup(before, field, false);
}

}  // namespace

void CheckedTick(StarField& field, ByteDraws& draws, RunFacts& facts) {
  const std::size_t reseeds = draws.Reseeds();
  draws.Reseed();
  FUZZ_CHECK(draws.Reseeds() == reseeds + 1);
  Spawn(field, draws);
  CountLevel0(field);
  ResetCentres(field);
  for (Group g : kAllGroups) FormAndDecay(field, g, draws, facts);
  CountLevel1A(field);
  ComposeCaption(field);
  Drift(field);
  Expire(field, draws);
}

void CheckBetweenTicks(const StarField& field, const RunFacts& facts) {
  for (Group g : kAllGroups) {
    FUZZ_CHECK(VisibleLevel0(field, g) <= kStarsPerGroup - 1);
    const StarGroup& grp = field.GroupOf(g);
    for (std::size_t i = 0; i < kStarsPerGroup; ++i) {
      if (grp.level1[i].Visible) FUZZ_CHECK(IsBirthWeight(g, grp.weight[i], facts.group_a_weight_may_be_nan));
    }
  }
  FUZZ_CHECK(field.Count1A() >= 0 && field.Count1A() <= kStarsPerGroup);
  FUZZ_CHECK(field.Count1A() == VisibleLevel1(field, Group::A));
}

}  // namespace halvora::fuzzing
