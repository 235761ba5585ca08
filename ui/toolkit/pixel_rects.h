// The plain pixel box and Qt's rectangle, one for the other: a box ends
// where the next pixel begins, a QRect's right() and bottom() are its last.
#pragma once

#include <QRect>

#include "ui/logic/pixel_box.h"

namespace halvora {

inline QRect ToQRect(const PixelBox& box) { return {box.left, box.top, box.Width(), box.Height()}; }

inline PixelBox ToPixelBox(const QRect& rect) { return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}; }

}  // namespace halvora
