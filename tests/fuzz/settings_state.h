// Everything the settings sequence can change, captured from the field and
// the scripted host, and compared bit for bit.
#pragma once

#include <array>
#include <string>

#include "sim/star_field.h"
#include "tests/fuzz/field_comparison.h"
#include "tests/ui/logic/scripted_settings_host.h"

namespace halvora::fuzzing {

struct SettingsState {
  int interval = 0;
  std::string label;
  Parameters params;
  std::array<Coefficient, kGroupCount> coefficients;
  int recolours = 0;

  static SettingsState Capture(const StarField& field, const testing::ScriptedSettingsHost& host) {
    SettingsState state{host.interval, host.label, field.Params(), {}, host.recolours};
    for (Group g : kAllGroups)
      state.coefficients[static_cast<std::size_t>(GroupIndex(g))] = field.GroupOf(g).coefficient;
    return state;
  }
};

inline bool SameSettings(const SettingsState& a, const SettingsState& b) {
  for (std::size_t g = 0; g < kGroupCount; ++g) {
    if (!SameCoefficient(a.coefficients[g], b.coefficients[g])) return false;
  }
  return a.interval == b.interval && a.label == b.label && SameParams(a.params, b.params) && a.recolours == b.recolours;
}

}  // namespace halvora::fuzzing
