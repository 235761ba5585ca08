#include "ui/logic/starting_values.h"

#include <type_traits>
#include <variant>

namespace halvora {

void StartingValues::Give(std::string_view option, double value) { given_.at(SettingIndex(option)) = value; }

std::optional<double> StartingValues::Given(const Setting& setting) const {
  return given_.at(SettingIndex(setting.option));
}

void ApplyStartingParameters(const StartingValues& start, StarField& field) {
  for (const Setting& setting : kSettings) {
    const std::optional<double> given = start.Given(setting);
    if (!given) continue;
    std::visit(Overloaded{
                   // The window takes the interval.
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

std::optional<double> GivenIntervalMs(const StartingValues& start) {
  for (const Setting& setting : kSettings) {
    if (std::holds_alternative<TickIntervalPlace>(setting.place)) return start.Given(setting);
  }
  return std::nullopt;
}

}  // namespace halvora
