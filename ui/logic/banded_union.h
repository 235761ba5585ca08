// The union of a handful of pixel boxes, in the banded form a display region
// keeps: bands of rows, each a sorted list of disjoint spans that do not
// touch, and no two bands in a row with the same spans.
//
// A repaint is described to the toolkit as one region. Merging boxes into a
// region one at a time copies the region at every step; here the bands are
// worked out once from all the boxes' edges, so the region is exact (not a
// pixel more than the boxes cover) and costs no more than sorting the edges.
// Nothing is allocated once the lists have grown to the largest union seen.
// Plain C++.
#pragma once

#include <cstddef>
#include <vector>

#include "ui/logic/pixel_box.h"

namespace halvora {

// Replaces two boxes that share rows by their bounding box when it has at
// most `slack_px` pixels more than the two together. Every box costs a
// repaint its own set-up and the display one request more, so a few pixels
// more in fewer boxes is the cheaper picture. One sweep down the boxes; their
// order is not kept.
void MergeNearby(std::vector<PixelBox>& boxes, long long slack_px);

class BandedUnion {
 public:
  // The union of `boxes` cut to `bounds`, band by band from the top, spans
  // from the left. The result stays valid until the next call.
  const std::vector<PixelBox>& Of(const std::vector<PixelBox>& boxes, const PixelBox& bounds);

 private:
  struct Span {
    int left;
    int right;
  };

  // Appends the band [top, bottom) made of `spans_`, or stretches the band
  // above when it ends at `top` with the same spans.
  void EmitBand(int top, int bottom);

  std::vector<PixelBox> clipped_;
  std::vector<int> edges_;
  std::vector<Span> spans_;
  std::vector<PixelBox> result_;
  std::size_t last_band_begin_ = 0;
};

}  // namespace halvora
