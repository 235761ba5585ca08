/*
 * Works out regions for repainting from sets of pixel boxes. MergeNearby first trades a little
 * extra area for fewer boxes; BandedUnion::Of then clips the boxes, cuts the rows at every box
 * edge, gathers and joins the spans covering each band, and hands each band to EmitBand, which
 * stretches the previous band when the spans repeat. The member lists are cleared and refilled on
 * each call, so their capacity carries over from call to call.
 */
#include "ui/logic/banded_union.h"

#include <algorithm>

namespace halvora {
namespace {

// Widened before multiplying, so a large box's area cannot overflow int.
long long Area(const PixelBox& b) { return static_cast<long long>(b.right - b.left) * (b.bottom - b.top); }

}  // namespace

// Overlapping pixels count twice in the sum, so overlapping boxes merge readily: {0,0,10,10} and
// {0,5,10,15} bound 150 pixels against 200, and merge even with zero slack.
void MergeNearby(std::vector<PixelBox>& boxes, long long slack_px) {
  std::sort(boxes.begin(), boxes.end(), [](const PixelBox& a, const PixelBox& b) { return a.top < b.top; });
  // Only boxes that share rows can overlap; sorted by their tops, those
  // follow one another. A merged box keeps its top, so the order holds.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Sorted by top, the first box starting at or below boxes[i].bottom ends the search; a merge
    // may lower that bottom, which is why j restarts.
    for (std::size_t j = i + 1; j < boxes.size() && boxes[j].top < boxes[i].bottom;) {
      const PixelBox bound = Bound(boxes[i], boxes[j]);
      if (Area(bound) > Area(boxes[i]) + Area(boxes[j]) + slack_px) {
        ++j;
        continue;
      }
      boxes[i] = bound;
      boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
      j = i + 1;  // the grown box may now take in earlier neighbours
    }
  }
}

const std::vector<PixelBox>& BandedUnion::Of(const std::vector<PixelBox>& boxes, const PixelBox& bounds) {
  clipped_.clear();
  edges_.clear();
  result_.clear();
  last_band_begin_ = 0;
  for (const PixelBox& box : boxes) {
    // Each box is clipped to bounds; one wholly outside comes out empty and adds no edges.
    const PixelBox part{std::max(box.left, bounds.left), std::max(box.top, bounds.top),
                        std::min(box.right, bounds.right), std::min(box.bottom, bounds.bottom)};
    if (part.IsEmpty()) continue;
    clipped_.push_back(part);
    edges_.push_back(part.top);
    edges_.push_back(part.bottom);
  }
  // Between two neighbouring distinct edges no box starts or ends, so every clipped box covers
  // such a band either wholly or not at all.
  std::sort(edges_.begin(), edges_.end());
  edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());

  for (std::size_t i = 0; i + 1 < edges_.size(); ++i) {
    const int top = edges_[i];
    const int bottom = edges_[i + 1];
    spans_.clear();
    for (const PixelBox& box : clipped_) {
      if (box.top <= top && box.bottom >= bottom) spans_.push_back({box.left, box.right});
    }
    // A band no box covers emits nothing; the next band's top then differs from the bottom of the
    // band above, so EmitBand cannot stretch across the gap.
    if (spans_.empty()) continue;
    std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
    // Spans that overlap or touch become one.
    std::size_t kept = 0;
    for (std::size_t s = 1; s < spans_.size(); ++s) {
      // Using <= makes touching spans join: [0,5) and [5,9) become [0,9).
      if (spans_[s].left <= spans_[kept].right) {
        spans_[kept].right = std::max(spans_[kept].right, spans_[s].right);
      } else {
        spans_[++kept] = spans_[s];
      }
    }
    spans_.resize(kept + 1);
    EmitBand(top, bottom);
  }
  return result_;
}

// For example, band [0,10) with spans {0,5} followed by band [10,20) with the same spans becomes a
// single box {0,0,5,20}.
void BandedUnion::EmitBand(int top, int bottom) {
  const std::size_t above = result_.size() - last_band_begin_;
  bool same_as_above =
      last_band_begin_ < result_.size() && above == spans_.size() && result_[last_band_begin_].bottom == top;
  for (std::size_t s = 0; same_as_above && s < spans_.size(); ++s) {
    const PixelBox& box = result_[last_band_begin_ + s];
    same_as_above = box.left == spans_[s].left && box.right == spans_[s].right;
  }
  if (same_as_above) {
    for (std::size_t s = last_band_begin_; s < result_.size(); ++s) result_[s].bottom = bottom;
    return;
  }
  last_band_begin_ = result_.size();
  for (const Span& span : spans_) result_.push_back({span.left, top, span.right, bottom});
}

}  // namespace halvora
