// One tick run through the model's public steps, in the tick's order, with
// every step checked against what it promises: the draws it takes, the parts
// of the field it may change, the counts, the placement of a new level-1
// star, the weights and the wrap into the magnified field.
#pragma once

#include "sim/star_field.h"
#include "tests/fuzz/byte_draws.h"

namespace halvora::fuzzing {

// What the checks learn over a run of ticks.
struct RunFacts {
  // A birth in group A saw level-0 stars whose distances overflow single
  // precision: its mass factor, and so its weight, may be NaN from then on.
  bool group_a_weight_may_be_nan = false;
};

void CheckedTick(StarField& field, ByteDraws& draws, RunFacts& facts);

// Holds between ticks, however the field got there.
void CheckBetweenTicks(const StarField& field, const RunFacts& facts);

}  // namespace halvora::fuzzing
