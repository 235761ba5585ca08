#include "ui/logic/starting_values.h"

#include <stdexcept>
#include <type_traits>
#include <variant>

#include "ui/logic/setting_rules.h"
#include "ui/logic/settings_sequence.h"
#include "ui/logic/tick_schedule.h"

namespace halvora {
namespace {

bool IsInterval(const Setting& setting) { return std::holds_alternative<TickIntervalPlace>(setting.place); }

const Setting& IntervalSetting() {
  for (const Setting& setting : kSettings) {
    if (IsInterval(setting)) return setting;
  }
  throw std::logic_error("the settings table has no interval row");
}

}  // namespace

void StartingValues::Give(std::string_view option, double value) {
  const std::size_t row = SettingIndex(option);
  const Setting& setting = kSettings.at(row);
  if (setting.rule == nullptr) {
    given_[row] = value;
    return;
  }
  const Verdict verdict = Judge(*setting.rule, value);
  if (!verdict.value) throw std::invalid_argument("a starting value its rule refuses");
  given_[row] = verdict.value;
  if (IsInterval(setting)) interval_as_given_ = value;
}

std::optional<double> StartingValues::Given(const Setting& setting) const {
  return given_.at(SettingIndex(setting.option));
}

int StartingValues::IntervalMs() const {
  // The rule has rounded it to a whole number of milliseconds in range.
  return static_cast<int>(Given(IntervalSetting()).value_or(kDefaultTickIntervalMs));
}

double StartingValues::IntervalShown() const { return interval_as_given_.value_or(kDefaultTickIntervalMs); }

std::string StartingValues::IntervalLabel(NumberFormat& format) const {
  return IntervalLabelText(format.WriteNumber(IntervalShown()));
}

void ApplyStartingParameters(const StartingValues& start, StarField& field) {
  for (const Setting& setting : kSettings) {
    const std::optional<double> given = start.Given(setting);
    if (!given) continue;
    std::visit(Overloaded{
                   // The timer takes the interval (IntervalMs()).
                   [](const TickIntervalPlace&) {},
                   [&](const ParameterPlace<bool>& place) { field.Params().*place.parameter = *given != 0.0; },
                   [&](const auto& place) {
                     // The rule has accepted the value, so the parameter's type holds it exactly.
                     using Value = std::remove_reference_t<decltype(field.Params().*place.parameter)>;
                     field.Params().*place.parameter = static_cast<Value>(*given);
                   },
                   [&](const CoefficientPlace& place) {
                     // A number, not typed text: the prompt writes it back in the
                     // user's own locale, where the command line's text might not read.
                     field.GroupOf(place.group).coefficient = Coefficient::FromNumber(*given);
                   },
               },
               setting.place);
  }
}

}  // namespace halvora
