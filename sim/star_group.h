// One of the five groups A..E: ten level-0 stars of the field (elements
// 10g..10g+9, held by StarField) and everything else that belongs to the
// group alone.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "sim/coefficient.h"
#include "sim/star.h"

namespace halvora {

enum class Group : int { A = 0, B = 1, C = 2, D = 3, E = 4 };

inline constexpr int kGroupCount = 5;
inline constexpr int kStarsPerGroup = 10;
inline constexpr int kLevel0StarCount = kGroupCount * kStarsPerGroup;
// Every star of the field: the level-0 stars and each group's level-1 stars.
inline constexpr std::size_t kStarCount = kLevel0StarCount + kGroupCount * kStarsPerGroup;
inline constexpr std::array<Group, kGroupCount> kAllGroups = {Group::A, Group::B, Group::C, Group::D, Group::E};

constexpr int GroupIndex(Group g) { return static_cast<int>(g); }
constexpr Group GroupOfLevel0(int element) { return static_cast<Group>(element / kStarsPerGroup); }
constexpr int FirstLevel0Of(Group g) { return GroupIndex(g) * kStarsPerGroup; }

// The fixed colour of each group's level-1 stars.
inline constexpr std::array<Color, kGroupCount> kLevel1Colors = {kBlue, kRed, kYellow, kOrange, kMagenta};

struct StarGroup {
  std::array<Star, kStarsPerGroup> level1{};  // shpStar1A..shpStar1E
  Coefficient coefficient;                    // AA..AE
  float CGX0 = 0.0f;                          // centre of mass: mean Left of the visible level-0 stars
  float CGY0 = 0.0f;                          // centre of mass: mean Top
  // Weight1A..Weight1E, entry j for level-1 star j. Group E's weights are
  // single precision: they are stored rounded to single and used as singles.
  std::array<double, kStarsPerGroup> weight{};
  std::int16_t count0 = 0;  // Count0A..Count0E of the latest tick
};

}  // namespace halvora
