// The values the program starts with when the command line sets them; a
// value not given keeps its default. One member per row of the settings
// table (settings_table.h), which says which member is whose. Each given value has already passed its
// acceptance rule (setting_rules.h).
//
// Start-up writes the parameters into the field right after resetting them
// to their defaults and before the level-0 stars take their colour; the
// window takes the interval. The Refresh prompts then offer these values as
// their defaults, like any value in force.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "sim/star_field.h"

namespace halvora {

struct StartingValues {
  // The interval as given; the timer runs at it rounded to whole milliseconds
  // and the interval label shows it as given.
  std::optional<double> interval_ms;
  std::optional<bool> start_at_centre;  // L1_Start_At_L0_CM
  std::optional<bool> dynamics;         // L0_to_L1_Dynamics
  std::optional<bool> hide_transients;  // L0_Hidden
  std::optional<std::int16_t> decay_factor;
  std::optional<float> magnification;
  std::array<std::optional<double>, kGroupCount> coefficients;  // AA..AE

  friend bool operator==(const StartingValues&, const StartingValues&) = default;
};

// Writes every given parameter and coefficient into `field`; the rest stay.
void ApplyStartingParameters(const StartingValues& start, StarField& field);

struct Setting;  // a row of the settings table (settings_table.h)
// The value `start` gives for the row's setting (yes/no as 1 or 0), as
// given: the interval before rounding. Nothing when none is given.
std::optional<double> GivenValue(const Setting& setting, const StartingValues& start);
inline bool IsGiven(const Setting& setting, const StartingValues& start) {
  return GivenValue(setting, start).has_value();
}

}  // namespace halvora
