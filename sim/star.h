// One star of the field and the colours it can carry.
//
// Positions and sizes are single-precision twips (1/1440 inch), measured from
// the top-left corner of the star frame: Top grows downward, Left rightward.
// A star is the circle that fills its square Width x Height box.
#pragma once

#include <cstdint>

namespace halvora {

// Colours are 0x00BBGGRR values; kActiveBorder is not an RGB value but names
// the desktop's "active border" system colour, which the window resolves when
// it paints (it is also the star frame's background).
using Color = std::uint32_t;

inline constexpr Color kActiveBorder = 0x8000000A;
inline constexpr Color kGreen = 0x0000FF00;
inline constexpr Color kBlue = 0x00FF0000;
inline constexpr Color kRed = 0x000000FF;
inline constexpr Color kYellow = 0x0000FFFF;
inline constexpr Color kOrange = 0x000080FF;
inline constexpr Color kMagenta = 0x00FF00FF;

// Every star is created at the design size; level-0 stars shrink to
// kLevel0StarSize when the field is reset at start-up.
inline constexpr float kDesignStarSize = 495.0f;
inline constexpr float kLevel0StarSize = 250.0f;

struct Star {
  float Top = 0.0f;
  float Left = 0.0f;
  float Width = kDesignStarSize;
  float Height = kDesignStarSize;
  bool Visible = false;
  // The outline and the inside always carry the same colour.
  Color FillColor = kGreen;
  Color BorderColor = kGreen;

  void SetColor(Color color) { FillColor = BorderColor = color; }
};

}  // namespace halvora
