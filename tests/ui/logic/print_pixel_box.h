// Failures print pixel boxes as pixel ranges.
#pragma once

#include <ostream>

#include "ui/logic/pixel_box.h"

namespace halvora {

inline void PrintTo(const PixelBox& b, std::ostream* os) {
  *os << "[" << b.left << "," << b.right << ")x[" << b.top << "," << b.bottom << ")";
}

}  // namespace halvora
