// set_virtual_root WINDOW: marks WINDOW, a child of the root, as the screen's
// virtual root, as screensaver daemons and window managers that draw their
// own root do: the property __SWM_VROOT of type WINDOW naming the window.
// The whole-program tests use it to give --root a virtual root to find.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: set_virtual_root WINDOW\n");
    return 2;
  }
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    std::fprintf(stderr, "set_virtual_root: cannot open the display\n");
    return 1;
  }
  static constexpr char kName[] = "__SWM_VROOT";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
  if (atom == nullptr) return 1;
  xcb_generic_error_t* error =
      xcb_request_check(connection, xcb_change_property_checked(connection, XCB_PROP_MODE_REPLACE, window, atom->atom,
                                                                XCB_ATOM_WINDOW, 32, 1, &window));
  std::free(atom);
  const int status = error == nullptr ? 0 : 1;
  if (error != nullptr) std::fprintf(stderr, "set_virtual_root: no window 0x%x\n", window);
  std::free(error);
  xcb_disconnect(connection);
  return status;
}
