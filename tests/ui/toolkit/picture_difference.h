// How far apart two pictures are, for the checks where the X server's
// blending and Qt's may round a colour channel differently.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <QImage>
#include <QRgb>

namespace halvora::testing {

// The largest difference of any colour channel of any pixel; the largest
// int when the sizes differ.
inline int LargestChannelDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return std::numeric_limits<int>::max();
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  int largest = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      largest = std::max({largest, std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                          std::abs(qBlue(p[col]) - qBlue(q[col]))});
    }
  }
  return largest;
}

}  // namespace halvora::testing
