// One 64-bit fingerprint of a StarField's complete state, for the recorded
// traces.
//
// Every value enters by its exact bit pattern (FNV-1a over the bytes, low
// byte first), never as printed text: the model is bit-exact, so the traces
// must tell apart values that print alike, such as 0 and -0 or two singles
// one unit in the last place apart. The fingerprint is the same on every
// compiler and optimisation level that honours the model's precision rules.
#pragma once

#include <cstdint>

#include "sim/star_field.h"

namespace halvora::testing {

// Every star (visibility, position, size, colours), every group (centre of
// mass, weights, count, coefficient with its typed text), the parameters,
// the field extent, Count1A and the caption.
std::uint64_t HashState(const StarField& field);

}  // namespace halvora::testing
