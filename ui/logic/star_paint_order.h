// The order in which the frame draws its 100 stars, back to front.
//
// Every level-0 star lies beneath every level-1 star, so a level-0 star in the
// frame's background colour never blanks out part of a level-1 star. Among the
// level-1 stars the order is fixed and not by group alone: the first stars of
// groups B and C, and the first of group D, come before the rest of their
// groups. Plain C++.
#pragma once

#include <array>
#include <cstddef>

#include "sim/star_field.h"
#include "sim/star_group.h"

namespace halvora {

struct StarRef {
  bool level1 = false;
  Group group = Group::A;  // level-1 stars only
  int element = 0;         // 0..49 for level 0, 0..9 for level 1
};

// Back to front.
const std::array<StarRef, kStarCount>& StarPaintOrder();

inline const Star& StarAt(const StarField& field, const StarRef& ref) {
  return ref.level1 ? field.Level1(ref.group, ref.element) : field.Level0(ref.element);
}

}  // namespace halvora
