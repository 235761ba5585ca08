// Every setting the user can change, one row each, in the order the Refresh
// prompts ask them.
//
// A row holds all the program knows about its setting: the prompt's question,
// where an accepted answer goes (the tick timer, a model parameter or a
// group's drift coefficient), the acceptance rule that judges a number and so
// the refusal line, the option that gives it at start-up, the words of its
// help line and of its manual page entry, and its control in xscreensaver's
// settings dialog; its default is the model's (or the timer's) own. The
// settings sequence, the command line and its --help, the start-up, the
// manual page and the screensaver file (both written at build time by
// data/settings_documents) and the tests all walk these rows: a new setting
// is a new row, its value in the model, and the test rows that state what
// its answers do.
//
// Every prompt's title is today's date and its default the value in force;
// a yes/no row's prompt is its question with the three answer lines below.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "sim/star_field.h"
#include "ui/logic/setting_rules.h"

namespace halvora {

// The tick timer's interval in milliseconds: the rule rounds it to a whole
// millisecond, and the interval label shows the answer as typed.
struct TickIntervalPlace {};

// A member of the model's Parameters of type T (bool: a yes/no setting).
template <typename T>
struct ParameterPlace {
  T Parameters::*parameter;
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

// How xscreensaver's settings dialog offers a setting: a yes/no as a
// checkbox, a number as a slider or a spin button over a range of its own
// (within the rule's: what is worth offering there).
enum class ControlKind { kCheckbox, kSlider, kSpinButton };

struct ScreensaverControl {
  std::string_view label;
  ControlKind kind = ControlKind::kCheckbox;
  double low = 0.0;
  double high = 0.0;
  std::string_view low_label = {};  // a slider's words at its ends
  std::string_view high_label = {};
};

// A yes/no setting's two states in the manual page's words ("Default: on").
struct YesNoWords {
  std::string_view yes;
  std::string_view no;
};

struct Setting {
  std::string_view prompt;           // the question as the prompt shows it
  std::string_view option;           // the long option; a yes/no setting also answers to "no-" + option
  std::string_view value_name = {};  // a number option's value in --help ("MS"); empty for yes/no
  std::string_view meaning;          // --help's words before the range and the default
  // The manual page's description, in sentences; the range it accepts (from
  // the rule) and the default follow it there. Rows that share one text, one
  // after the other, share one entry of the page.
  std::string_view manual;
  SettingPlace place;
  // Judges a number; nothing for yes/no, where every answer means one or the
  // other (settings_table_test.cpp holds every row to that).
  const NumberRule* rule = nullptr;
  AfterAnswer after = AfterAnswer::kNothing;
  ScreensaverControl control = {};
  YesNoWords words = {};  // yes/no only
};

// The manual page's words for all five drift coefficients, which share an entry.
inline constexpr std::string_view kCoefficientManual =
    "Drift coefficient of group A to E: the share of the way to the centre of mass that the group's level-1 stars "
    "cover in one tick grows with it.";

// A drift coefficient's slider in the screensaver dialog, labelled with its
// group's colour.
inline constexpr ScreensaverControl CoefficientControl(std::string_view label) {
  return {.label = label,
          .kind = ControlKind::kSlider,
          .low = 0.0,
          .high = 0.1,
          .low_label = "None",
          .high_label = "Strong"};
}

// The rows, in prompt order.
inline constexpr std::array kSettings{
    Setting{.prompt = "Enter an Increment from 1 to 65535",
            .option = "interval",
            .value_name = "MS",
            .meaning = "tick interval in milliseconds",
            .manual = "Tick interval in milliseconds.",
            .place = TickIntervalPlace{},
            .rule = &kIntervalRule,
            .control = {.label = "Tick interval (ms)",
                        .kind = ControlKind::kSlider,
                        .low = 1,
                        .high = 1000,
                        .low_label = "1 ms",
                        .high_label = "1 s"}},
    Setting{.prompt = "Start L1 @ L0CM?",
            .option = "start-at-centre",
            .meaning = "new level-1 stars at their group's centre of mass, else at a random place",
            .manual = "Light each new level-1 star at its group's centre of mass, or at a random place of the field.",
            .place = ParameterPlace<bool>{&Parameters::L1_Start_At_L0_CM},
            .control = {.label = "New large stars at their group's centre"},
            .words = {"at the centre", "at a random place"}},
    Setting{.prompt = "L0 -> L1 dynamics?",
            .option = "dynamics",
            .meaning = "level-1 stars drift toward their group's centre of mass",
            .manual = "Let the level-1 stars drift toward their group's centre of mass in every tick, or keep them "
                      "where they were born.",
            .place = ParameterPlace<bool>{&Parameters::L0_to_L1_Dynamics},
            .control = {.label = "Large stars drift toward their group's centre"},
            .words = {"on", "off"}},
    Setting{.prompt = "DecayFactor",
            .option = "decay-factor",
            .value_name = "N",
            .meaning = "decay factor of the level-1 stars",
            .manual = "Decay factor of the level-1 stars: in every tick each group puts out at most this many of its "
                      "level-1 stars, less a mass factor that grows with the number and the spread of its level-0 "
                      "stars. The larger the factor, the fewer level-1 stars stay alight.",
            .place = ParameterPlace<std::int16_t>{&Parameters::L1_DecayFactor},
            .rule = &kDecayFactorRule,
            .control =
                {.label = "Decay factor of the large stars", .kind = ControlKind::kSpinButton, .low = 0, .high = 20}},
    Setting{.prompt = "Magnification",
            .option = "magnification",
            .value_name = "X",
            .meaning = "magnification of the field",
            .manual = "Magnification of the field in which level-0 stars appear and level-1 stars wrap around, about "
                      "the middle of the frame: above 1 it reaches past the frame, below 1 it shrinks toward the "
                      "middle.",
            .place = ParameterPlace<float>{&Parameters::Mag0},
            .rule = &kMagnificationRule,
            .control = {.label = "Magnification",
                        .kind = ControlKind::kSlider,
                        .low = 0.1,
                        .high = 4.0,
                        .low_label = "Small",
                        .high_label = "Large"}},
    Setting{.prompt = "Hide L0 transients?",
            .option = "hide-transients",
            .meaning = "level-0 stars drawn in the frame's background colour",
            .manual = "Draw the level-0 stars in the frame's background colour, so that only the level-1 stars are "
                      "seen, or show them in green.",
            .place = ParameterPlace<bool>{&Parameters::L0_Hidden},
            .after = AfterAnswer::kRecolourLevel0,
            .control = {.label = "Hide the small stars"},
            .words = {"hidden", "shown"}},
    Setting{.prompt = "Power law A",
            .option = "coefficient-a",
            .value_name = "X",
            .meaning = "drift coefficient of group A",
            .manual = kCoefficientManual,
            .place = CoefficientPlace{Group::A},
            .rule = &kCoefficientRule,
            .control = CoefficientControl("Drift of the blue stars")},
    Setting{.prompt = "Power law B",
            .option = "coefficient-b",
            .value_name = "X",
            .meaning = "drift coefficient of group B",
            .manual = kCoefficientManual,
            .place = CoefficientPlace{Group::B},
            .rule = &kCoefficientRule,
            .control = CoefficientControl("Drift of the red stars")},
    Setting{.prompt = "Power law C",
            .option = "coefficient-c",
            .value_name = "X",
            .meaning = "drift coefficient of group C",
            .manual = kCoefficientManual,
            .place = CoefficientPlace{Group::C},
            .rule = &kCoefficientRule,
            .control = CoefficientControl("Drift of the yellow stars")},
    Setting{.prompt = "Power law D",
            .option = "coefficient-d",
            .value_name = "X",
            .meaning = "drift coefficient of group D",
            .manual = kCoefficientManual,
            .place = CoefficientPlace{Group::D},
            .rule = &kCoefficientRule,
            .control = CoefficientControl("Drift of the orange stars")},
    Setting{.prompt = "Power law E",
            .option = "coefficient-e",
            .value_name = "X",
            .meaning = "drift coefficient of group E",
            .manual = kCoefficientManual,
            .place = CoefficientPlace{Group::E},
            .rule = &kCoefficientRule,
            .control = CoefficientControl("Drift of the magenta stars")},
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
constexpr bool IsYesNo(const Setting& setting) { return std::holds_alternative<ParameterPlace<bool>>(setting.place); }

// The row's position among the prompts, by its option name; kSettingCount
// for a name no row has.
std::size_t SettingIndex(std::string_view option);

// The value a run starts with when no option gives one; yes/no as 1 or 0.
double DefaultValue(const Setting& setting);

}  // namespace halvora
