#include "ui/logic/place_inside.h"

#include <algorithm>

namespace halvora {
namespace {

// Along one axis: `start` of a span of `length` kept within [low, low + room).
int PlaceAlong(int start, int length, int low, int room) {
  if (length >= room) return low;
  // In 64 bits: a far-off place asked for must not wrap around.
  const long long highest = static_cast<long long>(low) + room - length;
  return static_cast<int>(std::clamp<long long>(start, low, highest));
}

}  // namespace

PixelCorner PlaceInside(PixelCorner wanted, int width, int height, const PixelArea& area) {
  return {PlaceAlong(wanted.x, width, area.left, area.width), PlaceAlong(wanted.y, height, area.top, area.height)};
}

}  // namespace halvora
