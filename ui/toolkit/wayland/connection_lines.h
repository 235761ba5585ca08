// The lines that say why no Wayland connection could be made, before
// libwayland is asked for one.
//
// WAYLAND_SOCKET names a descriptor the program inherited, connected to the
// compositor; libwayland reads it as a number and uses whatever descriptor
// that is. SocketVariableProblem() checks it first as libwayland will read
// it: a whole number that names an open socket, not standard input, output
// or error, and not `own_fd` (a descriptor the program opened itself).
// Names from the environment are quoted printable and cut short.
#pragma once

#include <string>

namespace halvora {

// Empty when `value` names a socket the program may use.
std::string SocketVariableProblem(const char* value, int own_fd);

// The line for a connection libwayland could not make, with errno's
// `error_number`: names WAYLAND_SOCKET when it was set (libwayland tries
// nothing else then), otherwise the display name.
std::string UnreachedLine(const char* socket, const char* display_name, int error_number);
// The line for the compositor `display_name` names, not reached for `cause`.
std::string UnreachedDisplayLine(const char* display_name, const std::string& cause);

}  // namespace halvora
