// Helpers that put a StarField into a known state for a test.
#pragma once

#include "sim/random_source.h"
#include "sim/star_field.h"

namespace halvora::testing {

// The start-up sequence of the window, in its order.
inline void StartUp(StarField& field, float h, float w) {
  field.ResetToDefaults();
  field.ApplyLevel0Color();
  field.SetFieldExtent(h, w);
  field.ResetStars();
}

inline void ShowLevel0(StarField& field, int element, float top, float left) {
  Star& star = field.Level0(element);
  star.Visible = true;
  star.Top = top;
  star.Left = left;
}

// The part of a tick that leads up to group g's formation and decay: count
// the level-0 stars as they stand, reset the centres of mass, then form.
inline void FormGroup(StarField& field, Group g, RandomSource& random) {
  field.CountLevel0();
  field.ResetCentresOfMass();
  field.FormAndDecayL1(g, random);
}

}  // namespace halvora::testing
