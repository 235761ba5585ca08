#include "ui/logic/star_paint_order.h"

namespace halvora {
namespace {

// Consecutive level-1 elements [first, last] of one group.
struct Run {
  Group group;
  int first;
  int last;
};

constexpr std::array<Run, 8> kLevel1Runs = {{
    {Group::A, 0, 9},
    {Group::B, 0, 0},
    {Group::C, 0, 0},
    {Group::B, 1, 9},
    {Group::C, 1, 9},
    {Group::D, 0, 0},
    {Group::E, 0, 9},
    {Group::D, 1, 9},
}};

constexpr std::array<StarRef, kStarCount> BuildOrder() {
  std::array<StarRef, kStarCount> order{};
  std::size_t next = 0;
  for (int element = 0; element < kLevel0StarCount; ++element) order[next++] = {false, Group::A, element};
  for (const Run& run : kLevel1Runs) {
    for (int element = run.first; element <= run.last; ++element) order[next++] = {true, run.group, element};
  }
  return order;
}

constexpr std::array<StarRef, kStarCount> kOrder = BuildOrder();

}  // namespace

const std::array<StarRef, kStarCount>& StarPaintOrder() { return kOrder; }

}  // namespace halvora
