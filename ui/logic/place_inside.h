// Where a window of a given size stands so that the user sees all of it:
// as near the place asked for as the area allows, wholly inside the area
// whenever it fits, and at the area's left (or top) edge along an axis where
// it does not fit, so that its title and first controls stay in view.
#pragma once

namespace halvora {

struct PixelArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct PixelCorner {
  int x = 0;
  int y = 0;

  friend bool operator==(const PixelCorner&, const PixelCorner&) = default;
};

// The top-left corner for a window of `width` x `height` pixels asked to
// stand at `wanted`, inside `area`.
PixelCorner PlaceInside(PixelCorner wanted, int width, int height, const PixelArea& area);

}  // namespace halvora
