// The program's X connection, for the few requests Qt does not make itself,
// and only when the program really runs on X11: the offscreen platform, among
// others, may answer as X11 without a connection of its own, and on Wayland
// nothing X11-specific may run.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include <xcb/xcb.h>

namespace halvora {

// Null unless the platform is X11 (Qt's "xcb").
xcb_connection_t* X11Connection();

// Replies of xcb are malloc'ed; owned, they are freed when they go.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;
template <typename Reply>
XcbReply<Reply> Owned(Reply* reply) {
  return XcbReply<Reply>(reply, &std::free);
}

// The atoms of `names`, in order, created if need be; XCB_ATOM_NONE where the
// server fails. They are asked for together: one round trip for all, which
// counts while the window is about to show for the first time.
std::vector<xcb_atom_t> InternAtoms(xcb_connection_t* connection, std::initializer_list<std::string_view> names);
// Adds `events` (XCB_EVENT_MASK_...) to those this client takes from
// `window`, keeping every event Qt asked for.
void TakeEventsOf(xcb_connection_t* connection, xcb_window_t window, std::uint32_t events);

}  // namespace halvora
