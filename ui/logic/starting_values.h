// The values the program starts with when the command line sets them; a
// value not given keeps its default. One value per row of the settings
// table (settings_table.h), kept by the row's place there, so a new row needs
// nothing here.
//
// A value is given as read and kept as its row's acceptance rule
// (setting_rules.h) makes it, so every reader sees the same accepted value.
// The interval is settled here for every surface that runs the tick timer:
// the whole milliseconds the timer runs at, and the number its label shows,
// which is the interval as given (the fraction the timer rounds away stays
// in the label, as it does for an answer typed at the prompt).
//
// Start-up writes the parameters into the field right after resetting them
// to their defaults and before the level-0 stars take their colour; the
// window or the wallpaper takes the interval. The Refresh prompts then offer
// these values as their defaults, like any value in force.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "sim/star_field.h"
#include "ui/logic/number_format.h"
#include "ui/logic/settings_table.h"

namespace halvora {

class StartingValues {
 public:
  // The row whose option is `option` starts with `value` as read: a yes/no
  // as 1 or 0, a number as the row's rule accepts and rounds it. A later
  // value replaces an earlier one. An option no row has throws
  // std::out_of_range, a number the rule refuses std::invalid_argument.
  void Give(std::string_view option, double value);
  // The value given for the row's setting, as its rule accepted it;
  // nothing when none is.
  std::optional<double> Given(const Setting& setting) const;

  // The tick interval in whole milliseconds: as given and rounded, else the
  // timer's default.
  int IntervalMs() const;
  // The number the interval label shows: as given, else the default.
  double IntervalShown() const;
  // The interval label's text, the number in `format`'s digits.
  std::string IntervalLabel(NumberFormat& format) const;

  friend bool operator==(const StartingValues&, const StartingValues&) = default;

 private:
  std::array<std::optional<double>, kSettingCount> given_;  // in the table's order
  std::optional<double> interval_as_given_;
};

// Writes every given parameter and coefficient into `field`; the rest stay.
void ApplyStartingParameters(const StartingValues& start, StarField& field);

inline std::optional<double> GivenValue(const Setting& setting, const StartingValues& start) {
  return start.Given(setting);
}
inline bool IsGiven(const Setting& setting, const StartingValues& start) { return start.Given(setting).has_value(); }

}  // namespace halvora
