// The area a repaint must cover, gathered box by box and handed to Qt as one
// region.
//
// Qt merges every update(rect) into the widget's dirty region at once, and
// each merge copies that region: a tick that moves forty stars made some
// seventy merges into a growing region, and they cost more than the painting
// itself. Here the boxes are only collected; Flush() builds the region in one
// go, already in the banded form QRegion keeps (rows of equal height, each a
// sorted list of disjoint spans), and updates the widget once. A box is
// widened to whole rows of kBandPx pixels: a little more is painted, for far
// less bookkeeping. Nothing is allocated once the lists have grown to the
// largest repaint seen.
#pragma once

#include <algorithm>
#include <vector>

#include <QRect>
#include <QRegion>
#include <QWidget>

namespace halvora {

class DirtyBands {
 public:
  static constexpr int kBandPx = 8;

  void Add(const QRect& box) {
    if (!box.isEmpty()) boxes_.push_back(box);
  }

  // Updates `widget` once for every box added since the last flush.
  void Flush(QWidget& widget) {
    const QRect bounds = widget.rect();
    spans_.clear();
    for (const QRect& box : boxes_) {
      const QRect part = box & bounds;
      if (part.isEmpty()) continue;
      for (int band = part.top() / kBandPx; band <= part.bottom() / kBandPx; ++band) {
        spans_.push_back({band, part.left(), part.right() + 1});
      }
    }
    boxes_.clear();
    if (spans_.empty()) return;
    std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) {
      return a.band != b.band ? a.band < b.band : a.left < b.left;
    });
    rects_.clear();
    Span run = spans_.front();
    for (auto next = spans_.begin() + 1; next != spans_.end(); ++next) {
      if (next->band == run.band && next->left <= run.right) {
        run.right = std::max(run.right, next->right);
        continue;
      }
      rects_.push_back(RectOf(run, bounds));
      run = *next;
    }
    rects_.push_back(RectOf(run, bounds));
    QRegion region;
    region.setRects(rects_.data(), static_cast<int>(rects_.size()));
    widget.update(region);
  }

 private:
  struct Span {
    int band;
    int left;
    int right;  // one past the last pixel
  };

  // The span's pixels; the last row is cut at the widget's bottom edge.
  static QRect RectOf(const Span& span, const QRect& bounds) {
    const int top = span.band * kBandPx;
    const int bottom = std::min(top + kBandPx, bounds.bottom() + 1);
    return {span.left, top, span.right - span.left, bottom - top};
  }

  std::vector<QRect> boxes_;
  std::vector<Span> spans_;
  std::vector<QRect> rects_;
};

}  // namespace halvora
