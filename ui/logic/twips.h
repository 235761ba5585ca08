// Rectangles and sizes in twips (1/1440 inch), the unit of every position and
// size the window lays out. Plain C++: the toolkit turns them into pixels.
#pragma once

namespace halvora {

struct TwipsSize {
  double width = 0.0;
  double height = 0.0;

  friend bool operator==(const TwipsSize&, const TwipsSize&) = default;
};

// Left and Top from the parent's top-left corner (the screen's for a window).
struct TwipsRect {
  double left = 0.0;
  double top = 0.0;
  double width = 0.0;
  double height = 0.0;

  friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

constexpr TwipsSize SizeOf(const TwipsRect& rect) { return {rect.width, rect.height}; }

}  // namespace halvora
