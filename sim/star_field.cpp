// Construction, start-up resets, colours and the field extent.
#include "sim/star_field.h"

namespace halvora {

StarField::StarField() {
  for (Group g : kAllGroups) {
    for (Star& star : GroupOf(g).level1) star.SetColor(kLevel1Colors[static_cast<std::size_t>(GroupIndex(g))]);
  }
}

void StarField::ResetToDefaults() {
  params_ = Parameters{};
  for (StarGroup& grp : groups_) grp.coefficient = Coefficient{};
}

void StarField::ApplyLevel0Color() {
  const Color color = params_.L0_Hidden ? kActiveBorder : kGreen;
  for (Star& star : level0_) star.SetColor(color);
}

void StarField::SetFieldExtent(float h, float w) {
  h_ = h;
  w_ = w;
}

void StarField::ResetStars() {
  for (Star& star : level0_) {
    star.Visible = false;
    star.Height = kLevel0StarSize;
    star.Width = kLevel0StarSize;
  }
  for (StarGroup& grp : groups_) {
    for (Star& star : grp.level1) star.Visible = false;
    grp.weight.fill(0.0);
    grp.CGX0 = grp.CGY0 = 0.0f;
    grp.count0 = 0;
  }
  count1A_ = 0;
}

}  // namespace halvora
