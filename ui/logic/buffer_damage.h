// What each buffer of a surface must bring up to date before it can be shown
// again.
//
// A surface shows its buffers in turn. When one picture changes some boxes,
// the buffer it is painted into gets them, and every other buffer misses
// them until its own turn comes: then it must bring up to date what it
// missed (the buffer shown last holds all of it) as well as paint what the
// new picture changes. A buffer that has never been painted, or that missed
// more boxes than is worth tracking, is painted whole. Boxes are in whatever
// unit the caller uses. Plain C++.
#pragma once

#include <cstddef>
#include <vector>

#include "ui/logic/pixel_box.h"

namespace halvora {

class BufferDamage {
 public:
  // A buffer that missed more boxes than this is repainted whole.
  static constexpr std::size_t kMaxStaleBoxes = 400;

  // What a buffer owes before its next picture: everything, or the boxes
  // it missed (beside the picture's own changes, which the caller has).
  struct Areas {
    bool whole = false;
    std::vector<PixelBox> missed;
  };

  // A new buffer, owed a whole picture; its index.
  std::size_t Add();
  std::size_t Count() const { return stale_.size(); }
  // No buffers any more (a new size makes new ones).
  void Clear() { stale_.clear(); }
  // Every buffer owes a whole picture.
  void AllWhole();

  // The next picture goes into `buffer` and changes `changed`: what else that
  // buffer owes. Every other buffer notes `changed` as missed.
  Areas Take(std::size_t buffer, const std::vector<PixelBox>& changed);

 private:
  struct Stale {
    bool whole = true;
    std::vector<PixelBox> boxes;
  };
  std::vector<Stale> stale_;
};

}  // namespace halvora
