// The program's X connection, for the few requests Qt does not make itself,
// and only when the program really runs on X11: the offscreen platform, among
// others, may answer as X11 without a connection of its own, and on Wayland
// nothing X11-specific may run.
#pragma once

#include <string_view>

#include <xcb/xcb.h>

namespace halvora {

// Null unless the platform is X11 (Qt's "xcb").
xcb_connection_t* X11Connection();
// The atom of `name`, created if need be; XCB_ATOM_NONE if the server fails.
xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name);

}  // namespace halvora
