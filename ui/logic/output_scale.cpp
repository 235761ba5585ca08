#include "ui/logic/output_scale.h"

#include <limits>

#include "ui/logic/running_field.h"

namespace halvora {

std::int64_t DevicePixels(int logical, const OutputScale& scale) {
  const std::int64_t scaled = static_cast<std::int64_t>(logical) * scale.per_120;
  const std::int64_t half = kScaleDenominator / 2;
  return scaled >= 0 ? (scaled + half) / kScaleDenominator : -((-scaled + half) / kScaleDenominator);
}

PixelBox BufferBox(int logical_width, int logical_height, const OutputScale& scale) {
  const std::int64_t width = DevicePixels(logical_width, scale);
  const std::int64_t height = DevicePixels(logical_height, scale);
  constexpr std::int64_t kBytesPerPixel = 4;
  if (width <= 0 || height <= 0) return {};
  if (width > std::numeric_limits<std::int32_t>::max() / kBytesPerPixel / height) return {};
  return {0, 0, static_cast<int>(width), static_cast<int>(height)};
}

double BufferDpi(const OutputScale& scale) { return kLogicalDpi * scale.per_120 / kScaleDenominator; }

}  // namespace halvora
