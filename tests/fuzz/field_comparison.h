// Bit-for-bit comparison of two star fields, leaving out the parts that a
// step is allowed to change. Floating-point values compare by their bits, so
// that -0 differs from 0 and a NaN equals the same NaN.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "sim/star_field.h"

namespace halvora::fuzzing {

inline bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
inline bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

inline bool SameStar(const Star& a, const Star& b) {
  return SameBits(a.Top, b.Top) && SameBits(a.Left, b.Left) && SameBits(a.Width, b.Width) &&
         SameBits(a.Height, b.Height) && a.Visible == b.Visible && a.FillColor == b.FillColor &&
         a.BorderColor == b.BorderColor;
}

// What a step may change; a group mask has bit g for group g.
struct MayChange {
  bool level0 = false;
  bool count0 = false;
  unsigned centres = 0;
  unsigned level1 = 0;
  unsigned weights = 0;
  bool count1A = false;
  bool caption = false;
};

inline constexpr unsigned kEveryGroup = (1u << kGroupCount) - 1;

// Mag0 by its bits, every other parameter by its value.
inline bool SameParams(const Parameters& a, const Parameters& b) {
  Parameters a_apart_from_mag0 = a;
  Parameters b_apart_from_mag0 = b;
  a_apart_from_mag0.Mag0 = b_apart_from_mag0.Mag0 = 0.0f;
  return SameBits(a.Mag0, b.Mag0) && a_apart_from_mag0 == b_apart_from_mag0;
}

inline bool SameCoefficient(const Coefficient& a, const Coefficient& b) {
  return SameBits(a.Number(), b.Number()) && a.Typed() == b.Typed();
}

inline bool SameGroup(const StarGroup& a, const StarGroup& b, unsigned bit, const MayChange& may) {
  for (std::size_t i = 0; i < kStarsPerGroup; ++i) {
    if (!(may.level1 & bit) && !SameStar(a.level1[i], b.level1[i])) return false;
    if (!(may.weights & bit) && !SameBits(a.weight[i], b.weight[i])) return false;
  }
  if (!(may.centres & bit) && !(SameBits(a.CGX0, b.CGX0) && SameBits(a.CGY0, b.CGY0))) return false;
  return SameCoefficient(a.coefficient, b.coefficient) && (may.count0 || a.count0 == b.count0);
}

inline bool SameApartFrom(const StarField& a, const StarField& b, const MayChange& may) {
  if (!may.level0) {
    for (int i = 0; i < kLevel0StarCount; ++i) {
      if (!SameStar(a.Level0(i), b.Level0(i))) return false;
    }
  }
  for (Group g : kAllGroups) {
    if (!SameGroup(a.GroupOf(g), b.GroupOf(g), 1u << GroupIndex(g), may)) return false;
  }
  return SameParams(a.Params(), b.Params()) && SameBits(a.H(), b.H()) && SameBits(a.W(), b.W()) &&
         (may.count1A || a.Count1A() == b.Count1A()) && (may.caption || a.CountCaption() == b.CountCaption());
}

inline bool SameField(const StarField& a, const StarField& b) { return SameApartFrom(a, b, MayChange{}); }

}  // namespace halvora::fuzzing
