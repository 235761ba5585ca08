#include "ui/logic/output_field.h"

namespace halvora {

OutputField::OutputField(const StartingValues& start, int width_px, int height_px, std::uint64_t stream) {
  random_.MixIn(stream);
  field_.ResetToDefaults();
  ApplyStartingParameters(start, field_);
  field_.ApplyLevel0Color();
  field_.ResetStars();
  Resize(width_px, height_px);
}

void OutputField::Resize(int width_px, int height_px) {
  frame_ = {width_px * kTwipsPerLogicalPixel, height_px * kTwipsPerLogicalPixel};
  // The usable field: the frame less the size a level-0 star has, as in the window.
  const Star& level0 = field_.Level0(0);
  field_.SetFieldExtent(static_cast<float>(frame_.height) - level0.Height,
                        static_cast<float>(frame_.width) - level0.Width);
}

}  // namespace halvora
