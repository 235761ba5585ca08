#include "ui/logic/settings_table.h"

#include "ui/logic/tick_schedule.h"

namespace halvora {
std::size_t SettingIndex(std::string_view option) {
  for (std::size_t i = 0; i < kSettings.size(); ++i) {
    if (kSettings[i].option == option) return i;
  }
  return kSettings.size();
}

double DefaultValue(const Setting& setting) {
  return std::visit(Overloaded{
                        [](const TickIntervalPlace&) { return static_cast<double>(kDefaultTickIntervalMs); },
                        [](const auto& place) { return static_cast<double>(Parameters{}.*place.parameter); },
                        [](const CoefficientPlace&) { return kDefaultCoefficient; },
                    },
                    setting.place);
}

}  // namespace halvora
