#include "ui/logic/starting_values.h"

#include "ui/logic/settings_table.h"

namespace halvora {

void ApplyStartingParameters(const StartingValues& start, StarField& field) {
  for (const Setting& setting : kSettings) {
    std::visit(Overloaded{
                   // The window takes the interval.
                   [](const TickIntervalPlace&) {},
                   [&](const auto& place) {
                     if (const auto& given = start.*place.start) field.Params().*place.parameter = *given;
                   },
                   [&](const CoefficientPlace& place) {
                     // A number, not typed text: the prompt writes it back in the
                     // user's own locale, where the command line's text might not read.
                     const auto& given = start.coefficients[static_cast<std::size_t>(GroupIndex(place.group))];
                     if (given) field.GroupOf(place.group).coefficient = Coefficient::FromNumber(*given);
                   },
               },
               setting.place);
  }
}

std::optional<double> GivenValue(const Setting& setting, const StartingValues& start) {
  const auto as_double = [](const auto& given) -> std::optional<double> {
    if (!given) return std::nullopt;
    return static_cast<double>(*given);
  };
  return std::visit(Overloaded{
                        [&](const TickIntervalPlace&) { return start.interval_ms; },
                        [&](const auto& place) { return as_double(start.*place.start); },
                        [&](const CoefficientPlace& place) {
                          return start.coefficients[static_cast<std::size_t>(GroupIndex(place.group))];
                        },
                    },
                    setting.place);
}

}  // namespace halvora
