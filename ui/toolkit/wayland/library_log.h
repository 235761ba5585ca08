// libwayland's own lines, kept off the terminal so that the program says
// one line of its own that names what happened, with libwayland's words in
// it where they tell more.
//
// RouteLibraryLog() installs the client library's log handler (call it before
// the first connection); TakeLibraryLine() gives the last line logged since
// it was last called, printable and cut short, or nothing. NoteProblem()
// keeps a line of the program's own the same way, for a failing call that
// libwayland does not log.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace halvora {

void RouteLibraryLog();
std::string TakeLibraryLine();
void NoteProblem(std::string_view what, int error_number);

// Longer lines are cut, with "..." after them.
inline constexpr std::size_t kLibraryLineLimit = 120;

}  // namespace halvora
