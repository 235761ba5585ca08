// The page's address as its command line: "?interval=20&no-dynamics&
// magnification=1.5" gives the values the field starts with, by the option
// names of the settings table (settings_table.h), judged by the same rules
// and refused in the same one line as the command line's options.
//
// A number's value is read in the C locale, a yes/no setting is its name or
// its "no-" name with no value; a later parameter replaces an earlier one.
// Any other name is refused, as an unknown option is: a mistyped setting
// must not pass for its default. Plain C++.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/logic/starting_values.h"

namespace halvora {

class AddressOptions {
 public:
  // Takes one parameter, its name and value already decoded; the line the
  // page shows instead of the field when it is refused ("halvora: --interval
  // '0,5': must be a number from 1 to 65535, with a point for decimals").
  std::optional<std::string> Take(std::string_view name, std::string_view value);

  const StartingValues& Start() const { return start_; }

 private:
  StartingValues start_;
};

}  // namespace halvora
