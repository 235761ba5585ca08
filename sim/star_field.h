// The whole state of the simulation and the tick that advances it.
//
// StarField owns the 50 level-0 stars (five groups of ten that flicker in and
// out), the five groups with their 50 level-1 stars, the field extent H x W,
// the user's parameters and what each tick derives (centres of mass, weights,
// counts and a diagnostic caption). It knows nothing of any window: whoever
// runs it (the window, or the wallpaper for each output) owns it with a
// random source, calls Tick() on every timer expiry and draws whatever stars
// are visible afterwards.
//
// The arithmetic follows fixed precision rules, bit for bit: positions, sizes,
// H, W, Mag0, the centres of mass and group E's weights are single precision;
// groups A..D's weights and the coefficients are double precision; counts and
// the decay factor are 16-bit integers. Each step says where it rounds.
//
// The model checks no value: any value of a parameter's type is accepted and
// the formulas decide what follows, without undefined behaviour. Nothing is
// allocated inside Tick().
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sim/random_source.h"
#include "sim/star.h"
#include "sim/star_group.h"

namespace halvora {

struct Parameters {
  bool L1_Start_At_L0_CM = true;  // new level-1 stars start at the centre of mass
  bool L0_to_L1_Dynamics = true;  // level-1 stars drift toward the centre of mass
  float Mag0 = 1.0f;              // magnification of the field level-0 stars spawn in
  std::int16_t L1_DecayFactor = 3;
  bool L0_Hidden = true;  // level-0 stars take the frame's background colour

  friend bool operator==(const Parameters&, const Parameters&) = default;
};

// The span of one axis of the magnified field: `first` is where a draw of 0
// spawns, `second` the far bound. A negative Mag0 puts first beyond second.
struct AxisBounds {
  double first;
  double second;
};

class StarField {
 public:
  StarField();

  // Parameters and coefficients back to their defaults; nothing else changes.
  void ResetToDefaults();
  // Every level-0 star, visible or not, takes active border while L0_Hidden
  // is set and green otherwise.
  void ApplyLevel0Color();
  // Stores the usable field extent; moves no star.
  void SetFieldExtent(float h, float w);
  // Hides every star, shrinks the level-0 stars to their working size and
  // clears weights, centres of mass and counts.
  void ResetStars();

  // One tick: reseed, spawn, count, form and decay, caption, drift, expire.
  void Tick(RandomSource& random);

  // The steps of a tick, public so that each can be exercised on its own.
  void SpawnLevel0(RandomSource& random);
  void CountLevel0();
  void ResetCentresOfMass();
  void FormAndDecayL1(Group g, RandomSource& random);
  void CountLevel1A();
  void ComposeCountCaption();
  void DriftL1();
  void ExpireLevel0(RandomSource& random);

  // Folds a drifted coordinate back into the magnified field: at or beyond
  // the high bound it jumps to the low bound, below the low bound to the high.
  static double WrapToMagnifiedField(double v, float extent, float mag0);
  // The magnified field along an axis of the given extent.
  static AxisBounds MagnifiedBounds(float extent, float mag0);
  // Where a level-0 star spawns along an axis for the draw r.
  static float SpawnPosition(float r, float extent, float mag0);
  // The element 0..9 that a draw picks: floor(r * 10), formed exactly.
  static int ElementFromDraw(float r);

  // Stars.
  Star& Level0(int element) { return level0_[static_cast<std::size_t>(element)]; }
  const Star& Level0(int element) const { return level0_[static_cast<std::size_t>(element)]; }
  Star& Level1(Group g, int element) { return GroupOf(g).level1[static_cast<std::size_t>(element)]; }
  const Star& Level1(Group g, int element) const { return GroupOf(g).level1[static_cast<std::size_t>(element)]; }

  // Groups: level-1 stars, coefficient, centre of mass, weights and count.
  StarGroup& GroupOf(Group g) { return groups_[static_cast<std::size_t>(GroupIndex(g))]; }
  const StarGroup& GroupOf(Group g) const { return groups_[static_cast<std::size_t>(GroupIndex(g))]; }

  Parameters& Params() { return params_; }
  const Parameters& Params() const { return params_; }

  float H() const { return h_; }
  float W() const { return w_; }

  std::int16_t Count1A() const { return count1A_; }
  // "Zero count = <Count0A>       One count = <Count1A>" of the latest tick;
  // empty before the first.
  std::string_view CountCaption() const { return {caption_.data(), caption_length_}; }

 private:
  double MassFactor(const StarGroup& grp, int first) const;
  void PlaceNewLevel1(Star& star, const StarGroup& grp, RandomSource& random) const;
  static void Decay(StarGroup& grp, double mass_factor, std::int16_t decay_factor, RandomSource& random);
  void DriftGroup(Group g, const AxisBounds& top_bounds, const AxisBounds& left_bounds);

  std::array<Star, kLevel0StarCount> level0_{};
  std::array<StarGroup, kGroupCount> groups_{};
  Parameters params_;
  float h_ = 0.0f;
  float w_ = 0.0f;
  std::int16_t count1A_ = 0;
  std::array<char, 64> caption_{};
  std::size_t caption_length_ = 0;
};

}  // namespace halvora
