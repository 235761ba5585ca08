// Rounding to single precision, the one rounding step the model's
// arithmetic names explicitly.
//
// The model relies on IEEE 754 binary32/binary64 arithmetic evaluated at the
// precision of its operands (no excess precision, no fused multiply-add: the
// library is built with -ffp-contract=off). Under IEC 559 a double converts
// to the nearest float, ties to even, and a value beyond the float range
// becomes an infinity; NaN stays NaN. That keeps every store defined for any
// input, including the non-finite ones a huge magnification produces.
#pragma once

#include <cfloat>
#include <limits>

namespace halvora {

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "the model's precision rules assume IEEE 754 arithmetic");
static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must round to float at every step");

constexpr float ToSingle(double x) { return static_cast<float>(x); }

}  // namespace halvora
