#include "ui/toolkit/wayland/connection_lines.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

#include <sys/stat.h>

#include "ui/logic/refusal_reason.h"
#include "ui/toolkit/wayland/library_log.h"

namespace halvora {

std::string SocketVariableProblem(const char* value, int own_fd) {
  const std::string_view text(value);
  const std::string named = "WAYLAND_SOCKET " + QuotedText(text);
  int fd = -1;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), fd);
  if (text.empty() || failure != std::errc() || end != text.data() + text.size() || fd < 0) {
    return named + " is not the number of a descriptor";
  }
  if (fd <= 2) return named + " names standard input, output or error, not a connection to a compositor";
  if (fd == own_fd) return named + " names a descriptor the program opened itself";
  struct stat status {};
  if (fstat(fd, &status) != 0) return named + " names no open descriptor";
  if (!S_ISSOCK(status.st_mode)) return named + " names a descriptor that is not a socket";
  return {};
}

std::string UnreachedLine(const char* socket, const char* display_name, int error_number) {
  const std::string said = TakeLibraryLine();
  std::string cause = error_number == ENAMETOOLONG ? "its socket's path is longer than a socket address holds"
                      : !said.empty()              ? said
                                                   : std::strerror(error_number);
  if (socket != nullptr)
    return "cannot reach the Wayland compositor through WAYLAND_SOCKET " + QuotedText(socket) + ": " + cause;
  return UnreachedDisplayLine(display_name, cause);
}

std::string UnreachedDisplayLine(const char* display_name, const std::string& cause) {
  return "cannot reach the Wayland compositor " + QuotedText(display_name != nullptr ? display_name : "") + ": " +
         cause;
}

}  // namespace halvora
