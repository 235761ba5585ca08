// What the drift promises for one level-1 star, given the field before and
// after DriftL1: a star that does not meet the drift's condition keeps every
// bit; one that does ends inside the magnified field on both axes (on one
// of its bounds when the bounds are swapped), up to the one rounding to
// single precision of the stored coordinate.
#pragma once

#include "sim/star_field.h"

namespace halvora::fuzzing {

void CheckDriftedStar(const StarField& before, const StarField& after, Group g, int i);

}  // namespace halvora::fuzzing
