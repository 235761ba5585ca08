// A running star field: the model, its own random stream and its extent from
// the size of the frame it is drawn in. The window holds one (in screensaver
// mode too), and the wallpaper one for each output.
//
// It starts as the window starts: parameters to their defaults, the starting
// values over them, the level-0 colour, the extent from the frame while the
// level-0 stars still have their design size, then every star reset (hidden,
// the level-0 stars at their working size). A new frame size later moves the
// extent, the frame less the size a level-0 star has then, and no star; so
// does a full-screen toggle or a new screen. Plain C++.
#pragma once

#include <cstdint>

#include "sim/pcg32_random_source.h"
#include "sim/star_field.h"
#include "ui/logic/starting_values.h"
#include "ui/logic/twips.h"

namespace halvora {

// The desktop's reference resolution, which a logical pixel is measured at.
inline constexpr double kLogicalDpi = 96.0;
inline constexpr double kTwipsPerLogicalPixel = 1440.0 / kLogicalDpi;

// A frame of this many logical pixels, in twips: a Wayland output's size,
// so that a field on a scale-2 output has the extent of one on a scale-1
// output of the same logical size.
constexpr TwipsSize LogicalPixelsToTwips(int width_px, int height_px) {
  return {width_px * kTwipsPerLogicalPixel, height_px * kTwipsPerLogicalPixel};
}

class RunningField {
 public:
  // `stream` tells apart the random streams of fields made in the same
  // instant, so that two outputs never show the same picture.
  RunningField(const StartingValues& start, TwipsSize frame, std::uint64_t stream = 0);

  // The frame's new size.
  void Resize(TwipsSize frame);
  void Tick() { field_.Tick(random_); }

  // The settings prompts change the parameters in place.
  StarField& Field() { return field_; }
  const StarField& Field() const { return field_; }
  TwipsSize FrameSize() const { return frame_; }

 private:
  StarField field_;
  Pcg32RandomSource random_;
  TwipsSize frame_;
};

// The field alone in `frame`, as screensaver mode and the wallpaper show it:
// started as the window starts, then laid out as the full-screen layout lays
// it out (Resize), once the stars have their working size.
RunningField FieldAlone(const StartingValues& start, TwipsSize frame, std::uint64_t stream);

}  // namespace halvora
