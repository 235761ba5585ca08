// The tick: the order of its steps and the level-0 transients it spawns,
// counts and expires.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "sim/precision.h"
#include "sim/star_field.h"

namespace halvora {

void StarField::Tick(RandomSource& random) {
  random.Reseed();
  SpawnLevel0(random);
  CountLevel0();
  ResetCentresOfMass();
  for (Group g : kAllGroups) FormAndDecayL1(g, random);
  CountLevel1A();
  ComposeCountCaption();
  DriftL1();
  ExpireLevel0(random);
}

int StarField::ElementFromDraw(float r) {
  // r * 10 is exact in double precision, so the floor never rounds up to 10
  // for the largest float below 1. A source that breaks its contract (r
  // outside [0, 1) or NaN) is clamped rather than allowed to index outside
  // the ten stars of a group.
  const double scaled = static_cast<double>(r) * 10.0;
  if (!(scaled >= 0.0)) return 0;
  if (scaled >= kStarsPerGroup - 1) return kStarsPerGroup - 1;
  return static_cast<int>(scaled);
}

AxisBounds StarField::MagnifiedBounds(float extent, float mag0) {
  const double mag = mag0;
  return {static_cast<double>(extent) * ((1.0 - mag) * 0.5), static_cast<double>(extent) * ((1.0 + mag) * 0.5)};
}

float StarField::SpawnPosition(float r, float extent, float mag0) {
  const float a = r * mag0;
  const float p = extent * a;
  const double c = (static_cast<double>(mag0) - 1.0) * 0.5;
  const double q = static_cast<double>(extent) * c;
  return ToSingle(static_cast<double>(p) - q);
}

void StarField::SpawnLevel0(RandomSource& random) {
  for (Group g : kAllGroups) {
    Star& star = Level0(FirstLevel0Of(g) + ElementFromDraw(random.Next()));
    star.Visible = true;
    star.Top = SpawnPosition(random.Next(), h_, params_.Mag0);
    star.Left = SpawnPosition(random.Next(), w_, params_.Mag0);
  }
}

void StarField::CountLevel0() {
  // Visibility is added rather than tested: it is random, so a branch on it
  // would be mispredicted about every other star.
  for (Group g : kAllGroups) {
    const int first = FirstLevel0Of(g);
    int count = 0;
    for (int i = first; i < first + kStarsPerGroup; ++i) count += Level0(i).Visible ? 1 : 0;
    GroupOf(g).count0 = static_cast<std::int16_t>(count);
  }
}

void StarField::ResetCentresOfMass() {
  for (StarGroup& grp : groups_) grp.CGX0 = grp.CGY0 = 0.0f;
}

void StarField::CountLevel1A() {
  int count = 0;
  for (const Star& star : GroupOf(Group::A).level1) count += star.Visible ? 1 : 0;
  count1A_ = static_cast<std::int16_t>(count);
}

void StarField::ComposeCountCaption() {
  // Written into a fixed buffer: the tick allocates nothing.
  char* out = caption_.data();
  char* const end = caption_.data() + caption_.size();
  const auto append = [&](std::string_view text) { out = std::copy(text.begin(), text.end(), out); };
  append("Zero count = ");
  out = std::to_chars(out, end, GroupOf(Group::A).count0).ptr;
  append("       One count = ");
  out = std::to_chars(out, end, count1A_).ptr;
  caption_length_ = static_cast<std::size_t>(out - caption_.data());
}

void StarField::ExpireLevel0(RandomSource& random) {
  for (Group g : kAllGroups) Level0(FirstLevel0Of(g) + ElementFromDraw(random.Next())).Visible = false;
}

}  // namespace halvora
