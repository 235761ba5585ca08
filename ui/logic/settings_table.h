// Every setting the user can change, one row each, in the order the Refresh
// prompts ask them.
//
// A row holds all the program knows about its setting: the prompt's question,
// where an accepted answer goes (the tick timer, a model parameter or a
// group's drift coefficient), the acceptance rule that judges a number and so
// the refusal line, the option that gives it at start-up and the words of its
// help line; its default is the model's (or the timer's) own. The settings
// sequence, the command line and its --help, the start-up and the tests all
// walk these rows: a new setting is a new row, its value in the model and in
// StartingValues, and the test rows that state what its answers do.
//
// Every prompt's title is today's date and its default the value in force;
// a yes/no row's prompt is its question with the three answer lines below.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "sim/star_field.h"
#include "ui/logic/setting_rules.h"
#include "ui/logic/starting_values.h"

namespace halvora {

// The tick timer's interval in milliseconds: the rule rounds it to a whole
// millisecond, and the interval label shows the answer as typed.
struct TickIntervalPlace {};

// A member of the model's Parameters of type T (bool: a yes/no setting), and
// where the command line leaves its starting value.
template <typename T>
struct ParameterPlace {
  T Parameters::*parameter;
  std::optional<T> StartingValues::*start;
};

// A group's drift coefficient, kept as typed at the prompt.
struct CoefficientPlace {
  Group group;
};

using SettingPlace = std::variant<TickIntervalPlace, ParameterPlace<bool>, ParameterPlace<std::int16_t>,
                                  ParameterPlace<float>, CoefficientPlace>;

// What follows an accepted answer besides storing it.
enum class AfterAnswer {
  kNothing,
  kRecolourLevel0,  // the level-0 stars take their colour afresh and the field is redrawn
};

struct Setting {
  std::string_view prompt;      // the question as the prompt shows it
  std::string_view option;      // the long option; a yes/no setting also answers to "no-" + option
  std::string_view value_name;  // a number option's value in --help ("MS"); empty for yes/no
  std::string_view meaning;     // --help's words before the range and the default
  SettingPlace place;
  // Judges a number; nothing for yes/no, where every answer means one or the
  // other (settings_table_test.cpp holds every row to that).
  const NumberRule* rule;
  AfterAnswer after = AfterAnswer::kNothing;
};

// The rows, in prompt order.
inline constexpr std::array kSettings{
    Setting{"Enter an Increment from 1 to 65535", "interval", "MS", "tick interval in milliseconds",
            TickIntervalPlace{}, &kIntervalRule},
    Setting{"Start L1 @ L0CM?", "start-at-centre", "",
            "new level-1 stars at their group's centre of mass, else at a random place",
            ParameterPlace<bool>{&Parameters::L1_Start_At_L0_CM, &StartingValues::start_at_centre}, nullptr},
    Setting{"L0 -> L1 dynamics?", "dynamics", "", "level-1 stars drift toward their group's centre of mass",
            ParameterPlace<bool>{&Parameters::L0_to_L1_Dynamics, &StartingValues::dynamics}, nullptr},
    Setting{"DecayFactor", "decay-factor", "N", "decay factor of the level-1 stars",
            ParameterPlace<std::int16_t>{&Parameters::L1_DecayFactor, &StartingValues::decay_factor},
            &kDecayFactorRule},
    Setting{"Magnification", "magnification", "X", "magnification of the field",
            ParameterPlace<float>{&Parameters::Mag0, &StartingValues::magnification}, &kMagnificationRule},
    Setting{"Hide L0 transients?", "hide-transients", "", "level-0 stars drawn in the frame's background colour",
            ParameterPlace<bool>{&Parameters::L0_Hidden, &StartingValues::hide_transients}, nullptr,
            AfterAnswer::kRecolourLevel0},
    Setting{"Power law A", "coefficient-a", "X", "drift coefficient of group A", CoefficientPlace{Group::A},
            &kCoefficientRule},
    Setting{"Power law B", "coefficient-b", "X", "drift coefficient of group B", CoefficientPlace{Group::B},
            &kCoefficientRule},
    Setting{"Power law C", "coefficient-c", "X", "drift coefficient of group C", CoefficientPlace{Group::C},
            &kCoefficientRule},
    Setting{"Power law D", "coefficient-d", "X", "drift coefficient of group D", CoefficientPlace{Group::D},
            &kCoefficientRule},
    Setting{"Power law E", "coefficient-e", "X", "drift coefficient of group E", CoefficientPlace{Group::E},
            &kCoefficientRule},
};
inline constexpr std::size_t kSettingCount = kSettings.size();

// Visits a row's place with one lambda per kind of place.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;  // Clang 14 deduces no aggregate's arguments

// Whether the row is a yes/no question rather than a number.
constexpr bool IsYesNo(const Setting& setting) {
  return std::holds_alternative<ParameterPlace<bool>>(setting.place);
}

// The row's position among the prompts, by its option name; kSettingCount
// for a name no row has.
std::size_t SettingIndex(std::string_view option);

// The value a run starts with when no option gives one; yes/no as 1 or 0.
double DefaultValue(const Setting& setting);

}  // namespace halvora
