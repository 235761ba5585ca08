#include "app/toolkit_options.h"

#include <utility>

namespace halvora {

std::vector<std::string> ToolkitArguments(std::string_view program, const std::optional<std::string>& platform,
                                          const std::optional<std::string>& display) {
  std::vector<std::string> arguments{std::string(program)};
  const auto pass = [&](std::string_view name, const std::optional<std::string>& value) {
    if (!value) return;
    arguments.push_back("-" + std::string(name));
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
