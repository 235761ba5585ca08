// The values the program starts with when the command line sets them; a
// value not given keeps its default. One value per row of the settings
// table (settings_table.h), kept by the row's place there, so a new row needs
// nothing here. Each given value has already passed its row's acceptance
// rule (setting_rules.h).
//
// Start-up writes the parameters into the field right after resetting them
// to their defaults and before the level-0 stars take their colour; the
// window takes the interval. The Refresh prompts then offer these values as
// their defaults, like any value in force.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "sim/star_field.h"
#include "ui/logic/settings_table.h"

namespace halvora {

class StartingValues {
 public:
  // The row whose option is `option` starts with `value`: a yes/no as 1 or
  // 0, the interval as given (the timer rounds it), any other number as its
  // rule accepted it. A later value replaces an earlier one. An option no
  // row has throws std::out_of_range.
  void Give(std::string_view option, double value);
  // The value given for the row's setting, as given; nothing when none is.
  std::optional<double> Given(const Setting& setting) const;

  friend bool operator==(const StartingValues&, const StartingValues&) = default;

 private:
  std::array<std::optional<double>, kSettingCount> given_;  // in the table's order
};

// Writes every given parameter and coefficient into `field`; the rest stay.
void ApplyStartingParameters(const StartingValues& start, StarField& field);

inline std::optional<double> GivenValue(const Setting& setting, const StartingValues& start) {
  return start.Given(setting);
}
inline bool IsGiven(const Setting& setting, const StartingValues& start) { return start.Given(setting).has_value(); }
// The tick interval in milliseconds as given, before rounding.
std::optional<double> GivenIntervalMs(const StartingValues& start);

}  // namespace halvora
