#include "ui/toolkit/wayland/display_socket.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace halvora {
namespace {

// Tries again after 5 ms at first, then twice as long each time up to a
// quarter of a second: quick when the backlog clears at once, nearly idle
// while a compositor never accepts.
constexpr int kFirstRetryMs = 5;
constexpr int kLongestRetryMs = 250;

// The socket's address, or false with the cause.
bool SocketAddress(const char* name, sockaddr_un& address, std::string& cause) {
  std::string path;
  if (name[0] == '/') {
    path = name;
  } else {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') {
      cause = "XDG_RUNTIME_DIR, the folder its socket is in, is not set";
      return false;
    }
    path = std::string(runtime) + "/" + name;
  }
  if (path.size() >= sizeof address.sun_path) {
    cause = "its socket's path is longer than a socket address holds";
    return false;
  }
  address = {};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// Whether an end signal is pending on `end_signal_fd` within `ms`.
bool EndSignalWithin(int end_signal_fd, int ms) {
  pollfd watched{end_signal_fd, POLLIN, 0};
  return poll(&watched, 1, ms) > 0 && (watched.revents & POLLIN) != 0;
}

DisplaySocket Failed(int fd, std::string cause) {
  if (fd >= 0) close(fd);
  return {-1, false, std::move(cause)};
}

}  // namespace

DisplaySocket ConnectDisplaySocket(const char* display_name, int end_signal_fd) {
  sockaddr_un address{};
  std::string cause;
  if (!SocketAddress(display_name, address, cause)) return Failed(-1, std::move(cause));
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return Failed(-1, std::strerror(errno));
  // A local socket connects at once or not at all: EAGAIN says the
  // compositor's backlog is full, and nothing is under way meanwhile.
  int retry_ms = kFirstRetryMs;
  while (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return Failed(fd, std::strerror(errno));
    if (EndSignalWithin(end_signal_fd, retry_ms)) {
      close(fd);
      return {-1, true, {}};
    }
    retry_ms = std::min(retry_ms * 2, kLongestRetryMs);
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return Failed(fd, std::strerror(errno));
  return {fd, false, {}};
}

}  // namespace halvora
