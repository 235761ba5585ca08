// The toolkit's own command-line options that the program passes on to it.
//
// Qt takes options of its own from the command line: some pick where the
// window opens, others read a style sheet file, load plugins from a path or
// restore a session. Only -platform NAME and -display NAME are passed on
// (with one dash or two, as the program's own options); the command line
// refuses every other as an unknown option, and the toolkit is made with an
// argument list of the program's name and these two alone, so nothing else
// on the command line can reach it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvora {

inline constexpr std::string_view kPlatformOption = "platform";
inline constexpr std::string_view kDisplayOption = "display";
inline constexpr std::array<std::string_view, 2> kToolkitOptions{kPlatformOption, kDisplayOption};

// The arguments the toolkit is made with: `program` (argv[0]), then each
// passed-on option that was given, with its value.
std::vector<std::string> ToolkitArguments(std::string_view program, const std::optional<std::string>& platform,
                                          const std::optional<std::string>& display);

// The arguments as the C-style argc and argv that QApplication keeps
// references to: it must outlive the application.
class ToolkitArgv {
 public:
  explicit ToolkitArgv(std::vector<std::string> arguments);
  ToolkitArgv(const ToolkitArgv&) = delete;
  ToolkitArgv& operator=(const ToolkitArgv&) = delete;

  int& Count() { return count_; }
  char** Values() { return pointers_.data(); }

 private:
  std::vector<std::string> arguments_;
  std::vector<char*> pointers_;
  int count_ = 0;
};

}  // namespace halvora
