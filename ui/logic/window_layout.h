// Where the main window's controls go, worked out in exact twips from the
// screen size alone. Plain C++ so the arithmetic can be checked without a
// display; the window snaps each value to pixels through the toolkit.
//
// Normal layout: three buttons right-aligned along the bottom edge (Refresh,
// Exit, Full Screen from left to right), 100 twips from the screen's right and
// bottom edges and 100 apart; the star frame fills the rest, 100 twips in from
// the top, left and right and 100 above the buttons; the interval text at the
// bottom left. Full-screen layout: the frame covers the whole screen, and
// nothing else moves.
#pragma once

#include "ui/logic/twips.h"

namespace halvora {

struct WindowLayout {
  TwipsRect window;
  TwipsRect full_screen_button;
  TwipsRect exit_button;
  TwipsRect refresh_button;
  TwipsRect frame;
  TwipsRect interval_label;
  TwipsRect count_label;
};

// The start-up layout of a screen of the given size.
WindowLayout StartLayout(TwipsSize screen);
// The frame in the normal layout, above buttons `button_height` tall.
TwipsRect NormalFrame(TwipsSize screen, double button_height);
// The frame in the full-screen layout: the whole screen.
TwipsRect FullScreenFrame(TwipsSize screen);

}  // namespace halvora
