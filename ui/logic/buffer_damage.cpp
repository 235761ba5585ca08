/*
 * Tracks what each buffer of a surface still owes: either a whole repaint (how Add starts it) or a
 * list of missed boxes. Take hands a buffer's debt to the caller and clears it, then adds the
 * changed boxes to every other buffer, switching one to whole once its list would pass
 * kMaxStaleBoxes.
 */
#include "ui/logic/buffer_damage.h"

#include <utility>

namespace halvora {

std::size_t BufferDamage::Add() {
  stale_.push_back({});
  return stale_.size() - 1;
}

void BufferDamage::AllWhole() {
  for (Stale& stale : stale_) {
    stale.whole = true;
    stale.boxes.clear();
  }
}

BufferDamage::Areas BufferDamage::Take(std::size_t buffer, const std::vector<PixelBox>& changed) {
  Areas areas;
  Stale& own = stale_[buffer];
  areas.whole = own.whole;
  if (!own.whole) areas.missed = std::move(own.boxes);
  own = {false, {}};
  for (std::size_t i = 0; i < stale_.size(); ++i) {
    Stale& other = stale_[i];
    if (i == buffer || other.whole) continue;
    // For example, 390 missed boxes plus 20 changed gives 410, over 400, so that buffer becomes
    // whole.
    if (other.boxes.size() + changed.size() > kMaxStaleBoxes) {
      other = {true, {}};
    } else {
      other.boxes.insert(other.boxes.end(), changed.begin(), changed.end());
    }
  }
  return areas;
}

}  // namespace halvora
