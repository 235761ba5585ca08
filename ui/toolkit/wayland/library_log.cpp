/*
 * Holds the last line libwayland logged, or one noted by the program, in one string that
 * TakeLibraryLine empties, so each line is reported at most once.
 */
#include "ui/toolkit/wayland/library_log.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <wayland-client.h>

#include "ui/logic/refusal_reason.h"

namespace halvora {
namespace {

// The connection is used from one thread: no lock.
std::string last_line;

__attribute__((format(printf, 1, 0))) void KeepLine(const char* format, va_list arguments) {
  std::array<char, 512> text{};
  // vsnprintf cuts a longer line at the array's size and always ends it with a terminator, so the
  // view stops there.
  std::vsnprintf(text.data(), text.size(), format, arguments);
  std::string_view line(text.data());
  while (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  last_line.assign(line);
}

}  // namespace

void RouteLibraryLog() { wl_log_set_handler_client(KeepLine); }

std::string TakeLibraryLine() {
  std::string line;
  line.swap(last_line);
  if (line.size() <= kLibraryLineLimit) return PrintableText(line);
  // The cut is made at a byte count, before the text is made printable.
  return PrintableText(std::string_view(line).substr(0, kLibraryLineLimit)) + "...";
}

void NoteProblem(std::string_view what, int error_number) {
  last_line = std::string(what) + ": " + std::strerror(error_number);
}

}  // namespace halvora
