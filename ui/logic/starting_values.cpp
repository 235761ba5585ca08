#include "ui/logic/starting_values.h"

namespace halvora {

void ApplyStartingParameters(const StartingValues& start, StarField& field) {
  Parameters& params = field.Params();
  if (start.start_at_centre) params.L1_Start_At_L0_CM = *start.start_at_centre;
  if (start.dynamics) params.L0_to_L1_Dynamics = *start.dynamics;
  if (start.hide_transients) params.L0_Hidden = *start.hide_transients;
  if (start.decay_factor) params.L1_DecayFactor = *start.decay_factor;
  if (start.magnification) params.Mag0 = *start.magnification;
  for (Group g : kAllGroups) {
    // A number, not typed text: the prompt writes it back in the user's own
    // locale, where the command line's text might not read.
    if (const auto& number = start.coefficients[static_cast<std::size_t>(GroupIndex(g))]) {
      field.GroupOf(g).coefficient = Coefficient::FromNumber(*number);
    }
  }
}

}  // namespace halvora
