// How many device pixels one logical pixel of an output is, and how big a
// buffer covering a surface of that output is, for the wallpaper.
//
// A compositor names a surface's scale either as a whole number (an output's
// integer scale, applied with the surface's buffer scale) or in 120ths of a
// device pixel per logical pixel (a fractional preferred scale, applied
// through a viewport, the buffer scale left at 1). Either way the buffer is
// drawn at the output's own density: the picture is laid out directly in
// device pixels, at 96 dots per inch times the scale, so that every box and
// every sprite is whole device pixels at any scale. Plain C++.
#pragma once

#include <cstdint>

#include "ui/logic/pixel_box.h"

namespace halvora {

inline constexpr int kScaleDenominator = 120;

struct OutputScale {
  // Device pixels per logical pixel, in 120ths.
  std::uint32_t per_120 = kScaleDenominator;
  // Applied through a viewport (buffer scale 1), not through the buffer scale.
  bool through_viewport = false;

  static OutputScale Whole(int factor) { return {static_cast<std::uint32_t>(factor) * kScaleDenominator, false}; }
  static OutputScale Fractional(std::uint32_t per_120) { return {per_120, true}; }
  friend bool operator==(const OutputScale&, const OutputScale&) = default;
};

// A logical length in device pixels at `scale`: halves rounded away from
// zero, as the fractional-scale protocol has it; exact for a whole scale.
std::int64_t DevicePixels(int logical, const OutputScale& scale);

// The buffer that covers a surface of `logical_width` x `logical_height`;
// empty when a side is not positive or its four-byte pixels would pass the
// 2^31 bytes a shared-memory pool can be.
PixelBox BufferBox(int logical_width, int logical_height, const OutputScale& scale);

// The dots per inch the buffer's picture is laid out at.
double BufferDpi(const OutputScale& scale);

}  // namespace halvora
