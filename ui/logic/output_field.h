// One output's star field in wallpaper mode: a model and a random stream of
// its own, laid out as the field alone fills a screen (the full-screen layout
// with nothing else shown), at the size the compositor gives the output.
//
// Made when the output's size is first known. It starts as the window starts
// (parameters to their defaults, the starting values over them, the level-0
// colour, the stars reset) and takes the whole output as its frame; a new
// size later moves the field's extent and nothing else, as when the screen
// under the window changes. The output's size is in logical pixels at the
// desktop's reference resolution of 96 per inch, so a field on a scale-2
// output has the extent of one on a scale-1 output of the same logical size.
// Plain C++.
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

class OutputField {
 public:
  // `stream` tells apart the random streams of fields made in the same
  // instant, so that two outputs never show the same picture.
  OutputField(const StartingValues& start, int width_px, int height_px, std::uint64_t stream);

  // The output's new size, in logical pixels.
  void Resize(int width_px, int height_px);
  void Tick() { field_.Tick(random_); }

  const StarField& Field() const { return field_; }
  // The frame: the whole output, in twips.
  TwipsSize FrameSize() const { return frame_; }

 private:
  StarField field_;
  Pcg32RandomSource random_;
  TwipsSize frame_;
};

}  // namespace halvora
