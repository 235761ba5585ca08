#include "app/toolkit_options.h"

#include <utility>

namespace halvora {

std::vector<std::string> ToolkitArguments(std::string_view program, const std::optional<std::string>& platform,
                                          const std::optional<std::string>& display) {
  std::vector<std::string> arguments{std::string(program)};
  const auto pass = [&](std::string_view name, const std::optional<std::string>& value) {
    if (!value) return;
    // Built by appending: GCC 12 at -O2 takes "-" + std::string for an
    // overlapping copy and warns.
    std::string option = "-";
    option += name;
    arguments.push_back(std::move(option));
    arguments.push_back(*value);
  };
  pass(kPlatformOption, platform);
  pass(kDisplayOption, display);
  return arguments;
}

ToolkitArgv::ToolkitArgv(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {
  for (std::string& argument : arguments_) pointers_.push_back(argument.data());
  count_ = static_cast<int>(arguments_.size());
  // argv ends in a null pointer, as main() gets it.
  pointers_.push_back(nullptr);
}

}  // namespace halvora
