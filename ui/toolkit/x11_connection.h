// The program's X connection, for the few requests Qt does not make itself,
// and only when the program really runs on X11: the offscreen platform, among
// others, may answer as X11 without a connection of its own, and on Wayland
// nothing X11-specific may run.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include <xcb/xcb.h>

namespace halvora {

// Null unless the platform is X11 (Qt's "xcb").
xcb_connection_t* X11Connection();
// The atoms of `names`, in order, created if need be; XCB_ATOM_NONE where the
// server fails. They are asked for together: one round trip for all, which
// counts while the window is about to show for the first time.
std::vector<xcb_atom_t> InternAtoms(xcb_connection_t* connection, std::initializer_list<std::string_view> names);

}  // namespace halvora
