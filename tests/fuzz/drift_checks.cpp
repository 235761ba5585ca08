#include "tests/fuzz/drift_checks.h"

#include <cfloat>
#include <cmath>

#include "tests/fuzz/field_comparison.h"
#include "tests/fuzz/fuzz_check.h"

namespace halvora::fuzzing {
namespace {

// A pull is a finite number unless one of its inputs is not, or the
// difference to the centre overflows single precision on the way and then
// meets a coefficient of 0 (infinity times 0).
bool PullMayBeNaN(float old_coord, float centre, double weight, double coefficient) {
  if (!std::isfinite(old_coord) || !std::isfinite(centre) || !std::isfinite(weight) || !std::isfinite(coefficient)) {
    return true;
  }
  const double difference = static_cast<double>(centre) - old_coord;
  return coefficient == 0.0 && std::fabs(difference) * kStarsPerGroup > FLT_MAX / 2;
}

// The magnified field along one axis: from extent x (1 - Mag0) / 2 to
// extent x (1 + Mag0) / 2, each factor formed in double.
void CheckAxis(float old_coord, float new_coord, float centre, double weight, double coefficient, float extent,
               float mag0) {
  if (std::isnan(new_coord)) {
    FUZZ_CHECK(PullMayBeNaN(old_coord, centre, weight, coefficient));
    return;
  }
  const double mag = mag0;
  const double low = static_cast<double>(extent) * ((1.0 - mag) * 0.5);
  const double high = static_cast<double>(extent) * ((1.0 + mag) * 0.5);
  if (std::isnan(low) || std::isnan(high)) return;
  // Rounding to nearest is monotone, so a double between the bounds rounds
  // to a single between the rounded bounds.
  const auto low_single = static_cast<float>(low);
  const auto high_single = static_cast<float>(high);
  if (low <= high) {
    FUZZ_CHECK(low_single <= new_coord && new_coord <= high_single);
  } else {
    FUZZ_CHECK(new_coord == low_single || new_coord == high_single);
  }
}

}  // namespace

void CheckDriftedStar(const StarField& before, const StarField& after, Group g, int i) {
  const Star& old_star = before.Level1(g, i);
  const Star& new_star = after.Level1(g, i);
  const StarGroup& grp = before.GroupOf(g);
  const bool drifts = before.Params().L0_to_L1_Dynamics && old_star.Visible && grp.CGX0 > 0.0f && grp.CGY0 > 0.0f;
  if (!drifts) {
    FUZZ_CHECK(SameStar(old_star, new_star));
    return;
  }
  Star moved = old_star;
  moved.Top = new_star.Top;
  moved.Left = new_star.Left;
  FUZZ_CHECK(SameStar(moved, new_star));

  const double weight = grp.weight[static_cast<std::size_t>(i)];
  const double coefficient = grp.coefficient.Number();
  const float mag0 = before.Params().Mag0;
  CheckAxis(old_star.Top, new_star.Top, grp.CGY0, weight, coefficient, before.H(), mag0);
  CheckAxis(old_star.Left, new_star.Left, grp.CGX0, weight, coefficient, before.W(), mag0);
}

}  // namespace halvora::fuzzing
