// Level-1 drift: while the dynamics are on, every visible level-1 star moves
// part of the way toward its group's centre of mass, one axis at a time, and
// is folded back into the magnified field.
#include <cstdint>

#include "sim/exact_product.h"
#include "sim/precision.h"
#include "sim/star_field.h"
#include "sim/visible_stars.h"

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

// At or beyond the high bound a coordinate jumps to the low bound; then, below
// the low bound, to the high bound. The overshoot is dropped. A coordinate
// that is no number at all (a magnification so large that distances overflow
// leaves a NaN weight behind) counts as beyond the high bound, so that the
// stored coordinate stays inside the field like every other.
double WrapInto(double v, const AxisBounds& bounds) {
  const double low = bounds.first;
  const double high = bounds.second;
  if (!(v < high)) v = low;
  if (v < low) v = high;
  return v;
}

// What a group's stars are pulled toward, and how hard.
struct Centre {
  float top;
  float left;
  std::int16_t count;
};

// A star's new place before it is folded back into the field.
struct Pulled {
  double top;
  double left;
};

// Moves every visible star of `grp` to where `pull` puts it.
template <typename Pull>
void DriftStars(StarGroup& grp, const AxisBounds& top_bounds, const AxisBounds& left_bounds, Pull pull) {
  const double coefficient = grp.coefficient.Number();
  for (const std::uint8_t i : ListVisible(grp.level1.data())) {
    Star& star = grp.level1[i];
    const Pulled to = pull(star, grp.weight[i], coefficient);
    star.Top = ToSingle(WrapInto(to.top, top_bounds));
    star.Left = ToSingle(WrapInto(to.left, left_bounds));
  }
}

}  // namespace

double StarField::WrapToMagnifiedField(double v, float extent, float mag0) {
  return WrapInto(v, MagnifiedBounds(extent, mag0));
}

void StarField::DriftL1() {
  if (!params_.L0_to_L1_Dynamics) return;
  const AxisBounds top_bounds = MagnifiedBounds(h_, params_.Mag0);
  const AxisBounds left_bounds = MagnifiedBounds(w_, params_.Mag0);
  // Colours share nothing in the drift, so each group is done whole, in turn.
  for (Group g : kAllGroups) DriftGroup(g, top_bounds, left_bounds);
}

void StarField::DriftGroup(Group g, const AxisBounds& top_bounds, const AxisBounds& left_bounds) {
  StarGroup& grp = GroupOf(g);
  // A centre at a coordinate of 0 or less holds every star of the group still.
  if (!(grp.CGX0 > 0.0f) || !(grp.CGY0 > 0.0f)) return;
  // Copied out of the group, so that storing a star does not make the
  // compiler read them again.
  const Centre centre{grp.CGY0, grp.CGX0, grp.count0};
  if (g == Group::E) {
    DriftStars(grp, top_bounds, left_bounds, [centre](const Star& star, double weight, double coefficient) {
      const auto w = static_cast<float>(weight);
      // Vertically the difference and the weight are multiplied in one go
      // and rounded once; horizontally each step rounds to single on its own.
      const float p1_top = SingleOfDifferenceTimes(centre.top, star.Top, w);
      const float p1_left = w * (centre.left - star.Left);
      return Pulled{PulledSingle(star.Top, p1_top, centre.count, coefficient),
                    PulledSingle(star.Left, p1_left, centre.count, coefficient)};
    });
  } else {
    DriftStars(grp, top_bounds, left_bounds, [centre](const Star& star, double weight, double coefficient) {
      return Pulled{PulledDouble(star.Top, centre.top, weight, centre.count, coefficient),
                    PulledDouble(star.Left, centre.left, weight, centre.count, coefficient)};
    });
  }
}

}  // namespace halvora
