// Wallpaper mode: the star field as the background of a Wayland desktop, one
// field on every output, under every window.
//
// Speaks Wayland itself (libwayland-client): each output gets a surface on
// the layer-shell protocol's background layer (or the bottom one, if asked),
// drawn at the output's scale, a fractional one included, and a field of its
// own (its own model and random stream) laid out as the field alone fills
// the screen, at the size the compositor gives the surface. The starting values apply
// to every field; the timer is the window's (its interval and its rule of
// due times), and one tick advances every field. Each output is painted at
// its own pace, when its compositor asks for a frame, so an output nobody
// sees costs no painting while its model keeps ticking.
//
// Outputs may come and go: a new one gets its field, one removed (or whose
// surface the compositor closes) loses its own without harm to the others.
// A size no picture can have leaves its output blank, said once in a line.
// Ends with status 0 on SIGTERM, SIGINT or SIGHUP, at every stage, also
// while a compositor that says nothing is being reached; with one line on
// stderr that names what happened and status 1 when WAYLAND_DISPLAY is
// unset, when WAYLAND_SOCKET names no socket the program may use, when the
// compositor cannot be reached or lacks the layer-shell protocol, and when
// the connection fails.
#pragma once

#include "ui/logic/background_layer.h"
#include "ui/logic/starting_values.h"

namespace halvora {

// Runs until the mode ends and returns the exit status. Needs no QApplication;
// the end signals are held back from its first moment and taken by its loop.
int RunWallpaper(const StartingValues& start, BackgroundLayer layer);

}  // namespace halvora
