// A rectangle of whole pixels, the unit every picture of the frame is worked
// out in. Plain C++.
#pragma once

#include <algorithm>

namespace halvora {

// Pixels [left, right) x [top, bottom).
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return left >= right || top >= bottom; }
  bool Contains(const PixelBox& other) const {
    return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
  }
  PixelBox Translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The pixels both boxes cover; empty (IsEmpty) when they share none.
inline PixelBox Intersection(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// The smallest box that holds both.
inline PixelBox Bound(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

inline bool Overlap(const PixelBox& a, const PixelBox& b) { return !Intersection(a, b).IsEmpty(); }

}  // namespace halvora
