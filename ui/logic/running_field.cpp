#include "ui/logic/running_field.h"

namespace halvora {

RunningField::RunningField(const StartingValues& start, TwipsSize frame, std::uint64_t stream) {
  random_.MixIn(stream);
  field_.ResetToDefaults();
  ApplyStartingParameters(start, field_);
  field_.ApplyLevel0Color();
  Resize(frame);
  field_.ResetStars();
}

// The usable field: the frame less the size a level-0 star has right now.
void RunningField::Resize(TwipsSize frame) {
  frame_ = frame;
  const Star& level0 = field_.Level0(0);
  field_.SetFieldExtent(static_cast<float>(frame_.height) - level0.Height,
                        static_cast<float>(frame_.width) - level0.Width);
}

RunningField FieldAlone(const StartingValues& start, TwipsSize frame, std::uint64_t stream) {
  RunningField running(start, frame, stream);
  running.Resize(frame);
  return running;
}

}  // namespace halvora
