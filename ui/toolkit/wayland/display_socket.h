// Reaching a compositor's listening socket by its display name without
// holding the end signals off. A compositor that listens but does not
// accept, once its backlog of connections is full, makes a blocking
// connect() wait for as long as it likes; the end signals are held for
// their descriptor by then, so only SIGKILL would end the program.
//
// ConnectDisplaySocket() finds the socket as libwayland does (a name that
// starts with '/' is the socket's path, any other a name in
// XDG_RUNTIME_DIR) and connects without blocking; while the backlog is full
// it tries again, ever less often, and an end signal pending on
// `end_signal_fd` ends the wait at once. The connected descriptor is
// close-on-exec and blocking again, as libwayland's own are, ready for
// wl_display_connect_to_fd().
#pragma once

#include <string>

namespace halvora {

struct DisplaySocket {
  int fd = -1;         // connected; -1 when not
  bool ended = false;  // an end signal came before the compositor took it
  std::string cause;   // why there is no connection, when not ended
};

DisplaySocket ConnectDisplaySocket(const char* display_name, int end_signal_fd);

}  // namespace halvora
