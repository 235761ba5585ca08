// Level-1 formation and decay: each group's centre of mass and mass factor,
// the birth of one level-1 star of the group's colour, and the decay of up to
// floor(L1_DecayFactor - MassFactor) of them.
#include <cmath>
#include <cstdint>
#include <functional>

#include "sim/precision.h"
#include "sim/star_field.h"
#include "sim/visible_stars.h"

namespace halvora {
namespace {

// Distances of the mass factor are measured from the field's origin. The
// tempting alternative, the group's own centre of mass, degenerates: two
// stars are always equally far from their midpoint, so a two-star group's
// spread would be pure rounding noise and group A's weights would explode.
constexpr float kDistanceReferenceTop = 0.0f;
constexpr float kDistanceReferenceLeft = 0.0f;

// A bookkeeping value that starts as a double constant and takes the single
// precision of a distance once one has been copied into it; arithmetic on it
// then happens in the wider precision of the operands involved.
struct Extreme {
  double value;
  bool single = false;

  // Takes `d` when it lies beyond the value in the direction `beyond` names.
  // Written as a select, which compiles to a max/min instruction.
  template <typename Beyond>
  void TakeIfBeyond(float d, Beyond beyond) {
    const bool take = beyond(static_cast<double>(d), value);
    value = take ? static_cast<double>(d) : value;
    single = single | take;
  }
};

// The city-block distance of a star's top-left corner from the reference
// point, in single precision.
float DistanceFromReference(const Star& star) {
  return std::fabs(star.Top - kDistanceReferenceTop) + std::fabs(star.Left - kDistanceReferenceLeft);
}

double Spread(const Extreme& max_dist, const Extreme& min_dist) {
  if (max_dist.single && min_dist.single) {
    const float max_single = static_cast<float>(max_dist.value);
    return (max_single - static_cast<float>(min_dist.value)) / max_single;
  }
  return (max_dist.value - min_dist.value) / max_dist.value;
}

double BirthWeight(Group g, std::int16_t count, double mass_factor) {
  switch (g) {
    case Group::A:
      return 1.0 / (count * mass_factor);
    case Group::E:
      return ToSingle(1.0 / count);
    default:
      return 1.0 / count;
  }
}

// floor(decay_factor - mass_factor) as a loop bound, at most 32766 since the
// mass factor is positive. The difference lies below -32768 for the lowest
// decay factor and is NaN once a huge magnification has made positions
// infinite; neither decays anything.
std::int32_t DecayCount(std::int16_t decay_factor, double mass_factor) {
  const double n = std::floor(decay_factor - mass_factor);
  return n >= 1.0 ? static_cast<std::int32_t>(std::fmin(n, INT16_MAX)) : 0;
}

}  // namespace

void StarField::FormAndDecayL1(Group g, RandomSource& random) {
  StarGroup& grp = GroupOf(g);
  const int first = FirstLevel0Of(g);

  // The sums accumulate in the single-precision centre-of-mass values
  // themselves, rounding after every addition, in element order.
  for (const std::uint8_t i : ListVisible(&Level0(first))) {
    const Star& star = Level0(first + i);
    grp.CGX0 += star.Left;
    grp.CGY0 += star.Top;
  }
  grp.CGX0 /= grp.count0;
  grp.CGY0 /= grp.count0;

  const double mass_factor = MassFactor(grp, first);

  const int j = ElementFromDraw(random.Next());
  Star& born = grp.level1[static_cast<std::size_t>(j)];
  born.Visible = true;
  grp.weight[static_cast<std::size_t>(j)] = BirthWeight(g, grp.count0, mass_factor);
  PlaceNewLevel1(born, grp, random);

  Decay(grp, mass_factor, params_.L1_DecayFactor, random);
}

double StarField::MassFactor(const StarGroup& grp, int first) const {
  double sum_dist = 0.0;
  Extreme max_dist{0.0};
  // A double product of the single-precision sum of the two coordinates.
  Extreme min_dist{100.0 * std::fabs(grp.CGX0 + grp.CGY0)};

  for (const std::uint8_t i : ListVisible(&Level0(first))) {
    const float d = DistanceFromReference(Level0(first + i));
    sum_dist += d;
    max_dist.TakeIfBeyond(d, std::greater<>());
    min_dist.TakeIfBeyond(d, std::less<>());
  }
  if (max_dist.value == 0.0) max_dist = Extreme{1.0};

  const double ratio = sum_dist / max_dist.value;
  const double mass_factor = ratio * Spread(max_dist, min_dist);
  return mass_factor == 0.0 ? 1.0 : mass_factor;
}

void StarField::PlaceNewLevel1(Star& star, const StarGroup& grp, RandomSource& random) const {
  if (params_.L1_Start_At_L0_CM) {
    star.Top = grp.CGY0;
    star.Left = grp.CGX0;
    return;
  }
  // The unmagnified field: the magnification plays no part here.
  star.Top = random.Next() * h_;
  star.Left = random.Next() * w_;
}

void StarField::Decay(StarGroup& grp, double mass_factor, std::int16_t decay_factor, RandomSource& random) {
  const std::int32_t n = DecayCount(decay_factor, mass_factor);
  for (std::int32_t k = 0; k < n; ++k)
    grp.level1[static_cast<std::size_t>(ElementFromDraw(random.Next()))].Visible = false;
}

}  // namespace halvora
