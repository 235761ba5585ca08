// The visible stars among ten, listed without a branch per star.
//
// Which stars are visible changes at random from tick to tick, so a loop over
// ten stars that tests each one mispredicts about every other test. Listing
// the visible ones first (every star is written to the list, and the count
// moves past it only when it is visible) leaves loops that visit exactly
// those stars, in element order, with one unpredictable branch at their end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "sim/star.h"
#include "sim/star_group.h"

namespace halvora {

struct VisibleStars {
  std::array<std::uint8_t, kStarsPerGroup> element;  // 0..9, ascending
  std::size_t count;

  auto begin() const { return element.begin(); }
  auto end() const { return element.begin() + static_cast<std::ptrdiff_t>(count); }
};

// `stars` points at the first of ten consecutive stars.
inline VisibleStars ListVisible(const Star* stars) {
  VisibleStars list{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < kStarsPerGroup; ++i) {
    list.element[count] = static_cast<std::uint8_t>(i);
    count += stars[i].Visible ? 1U : 0U;
  }
  list.count = count;
  return list;
}

}  // namespace halvora
