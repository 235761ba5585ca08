// Level-1 drift: while the dynamics are on, every visible level-1 star moves
// part of the way toward its group's centre of mass, one axis at a time, and
// is folded back into the magnified field.
#include "sim/exact_product.h"
#include "sim/precision.h"
#include "sim/star_field.h"

namespace halvora {
namespace {

// The new coordinate for colours A..D: the difference is single precision,
// everything after it double. The grouping is fixed: weight times
// difference, then the count, then the coefficient, then the sum.
double PulledDouble(float coord, float centre, double weight, std::int16_t count, double coefficient) {
  const float d = centre - coord;
  const double p1 = weight * d;
  const double p2 = p1 * count;
  const double p3 = p2 * coefficient;
  return coord + p3;
}

// Colour E works in single precision up to the coefficient. `p1` is the
// weighted difference already rounded to single.
double PulledSingle(float coord, float p1, std::int16_t count, double coefficient) {
  const float p2 = p1 * count;
  const double p3 = p2 * coefficient;
  return coord + p3;
}

}  // namespace

double StarField::WrapToMagnifiedField(double v, float extent, float mag0) {
  const AxisBounds bounds = MagnifiedBounds(extent, mag0);
  const double low = bounds.first;
  const double high = bounds.second;
  if (v >= high) v = low;
  if (v < low) v = high;
  return v;
}

void StarField::DriftL1() {
  if (!params_.L0_to_L1_Dynamics) return;
  for (int i = 0; i < kStarsPerGroup; ++i) {
    for (Group g : kAllGroups) DriftGroupStar(group(g), g, i);
  }
}

void StarField::DriftGroupStar(StarGroup& grp, Group g, int i) const {
  Star& star = grp.level1[static_cast<std::size_t>(i)];
  if (!star.Visible || !(grp.CGX0 > 0.0f) || !(grp.CGY0 > 0.0f)) return;

  const double weight = grp.weight[static_cast<std::size_t>(i)];
  const double coefficient = grp.coefficient.Number();
  const float mag0 = params_.Mag0;
  double top = 0.0;
  double left = 0.0;
  if (g == Group::E) {
    const float w = static_cast<float>(weight);
    // Vertically the difference and the weight are multiplied in one go and
    // rounded once; horizontally each step rounds to single on its own.
    const float p1_top = SingleOfDifferenceTimes(grp.CGY0, star.Top, w);
    const float p1_left = w * (grp.CGX0 - star.Left);
    top = PulledSingle(star.Top, p1_top, grp.count0, coefficient);
    left = PulledSingle(star.Left, p1_left, grp.count0, coefficient);
  } else {
    top = PulledDouble(star.Top, grp.CGY0, weight, grp.count0, coefficient);
    left = PulledDouble(star.Left, grp.CGX0, weight, grp.count0, coefficient);
  }
  star.Top = ToSingle(WrapToMagnifiedField(top, h_, mag0));
  star.Left = ToSingle(WrapToMagnifiedField(left, w_, mag0));
}

}  // namespace halvora
