// Where a line edit really draws its text, read back from its picture: what
// the boxes given to assistive technology are checked against.
#pragma once

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QPalette>

namespace halvora::testing {

// The field's x (its own pixels) where it draws its first character: where
// the highlight of its selected text begins. -1 when nothing is highlighted.
inline int FirstCharacterLeft(QLineEdit& field) {
  QPalette palette = field.palette();
  palette.setColor(QPalette::Highlight, Qt::red);
  palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::red);
  field.setPalette(palette);
  field.selectAll();
  const QImage image = field.grab().toImage();
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixelColor(x, y) == QColor(Qt::red)) return x;
    }
  }
  return -1;
}

}  // namespace halvora::testing
