// Fuzzes the command-line parser: the bytes, split at each zero byte, are
// the arguments after the program's name; when the input begins with byte
// 0x01, the first piece after it is the XSCREENSAVER_WINDOW variable.
//
// Checked: every outcome is whole (help and version print their texts, a
// refusal is one printable line beginning with the program's name, a run
// prints nothing); every starting value passes its setting's rule; a
// window target names a window; the same arguments parse the same way; and
// the starting values written back as options, in the C locale, parse to the
// very same values.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "tests/fuzz/fuzz_check.h"
#include "ui/logic/setting_rules.h"
#include "ui/logic/settings_table.h"
#include "ui/logic/starting_values.h"
#include "ui/toolkit/locale_numbers.h"

namespace halvora::fuzzing {
namespace {

struct Input {
  std::vector<std::string> arguments;
  std::optional<std::string> environment;
};

Input Split(const std::uint8_t* bytes, std::size_t size) {
  Input input;
  std::size_t i = 0;
  const bool has_environment = size > 0 && bytes[0] == 0x01;
  if (has_environment) i = 1;
  std::vector<std::string> pieces(1);
  for (; i < size; ++i) {
    if (bytes[i] == 0) {
      pieces.emplace_back();
    } else {
      pieces.back() += static_cast<char>(bytes[i]);
    }
  }
  if (has_environment) {
    input.environment = pieces.front();
    pieces.erase(pieces.begin());
  }
  if (size == 0) pieces.clear();
  input.arguments = std::move(pieces);
  return input;
}

void CheckRefusalLine(const std::string& output) {
  FUZZ_CHECK(output.starts_with("halvora: "));
  FUZZ_CHECK(output.size() >= 2 && output.back() == '\n');
  for (std::size_t i = 0; i + 1 < output.size(); ++i) {
    const auto byte = static_cast<unsigned char>(output[i]);
    FUZZ_CHECK(byte >= 0x20 && byte != 0x7F);
  }
}

// Every given number passes its row's rule.
void CheckStartingValues(const StartingValues& start) {
  for (const Setting& setting : kSettings) {
    const auto given = GivenValue(setting, start);
    if (given && !IsYesNo(setting)) FUZZ_CHECK(Judge(*setting.rule, *given).value.has_value());
  }
}

// The starting values and the target as options of their own.
std::vector<std::string> WrittenBack(const CommandLine& command) {
  CommandLineNumberFormat numbers = CommandLineNumbers();
  std::vector<std::string> arguments;
  for (const Setting& setting : kSettings) {
    const auto given = GivenValue(setting, command.start);
    if (!given) continue;
    const std::string option(setting.option);
    if (IsYesNo(setting)) {
      arguments.push_back((*given != 0.0 ? "--" : "--no-") + option);
    } else {
      // The interval as given, which its label shows; any other number as accepted.
      const bool interval = std::holds_alternative<TickIntervalPlace>(setting.place);
      const double written = interval ? command.start.IntervalShown() : *given;
      arguments.insert(arguments.end(), {"--" + option, numbers.WriteNumber(written)});
    }
  }
  if (const auto* screensaver = std::get_if<ScreensaverMode>(&command.mode)) {
    if (screensaver->target.kind == ScreensaverTarget::Kind::kRoot) arguments.push_back("--root");
    if (screensaver->target.kind == ScreensaverTarget::Kind::kWindow) {
      arguments.insert(arguments.end(), {"--window-id", std::to_string(screensaver->target.window)});
    }
  }
  if (std::holds_alternative<WallpaperMode>(command.mode)) arguments.push_back("--wallpaper");
  return arguments;
}

}  // namespace
}  // namespace halvora::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace halvora;
  using namespace halvora::fuzzing;
  const Input input = Split(bytes, size);
  const CommandLine command = ParseCommandLine(input.arguments, input.environment);

  const CommandLine again = ParseCommandLine(input.arguments, input.environment);
  FUZZ_CHECK(again.outcome == command.outcome && again.output == command.output && again.start == command.start &&
             again.mode == command.mode);

  switch (command.outcome) {
    case CommandLine::Outcome::kHelp:
      FUZZ_CHECK(command.output == HelpText());
      return 0;
    case CommandLine::Outcome::kVersion:
      FUZZ_CHECK(command.output == VersionText());
      return 0;
    case CommandLine::Outcome::kRefused:
      CheckRefusalLine(command.output);
      return 0;
    case CommandLine::Outcome::kRun:
      break;
  }
  FUZZ_CHECK(command.output.empty());
  CheckStartingValues(command.start);
  if (const auto* screensaver = std::get_if<ScreensaverMode>(&command.mode)) {
    FUZZ_CHECK(screensaver->target.kind != ScreensaverTarget::Kind::kNone);
    if (screensaver->target.kind == ScreensaverTarget::Kind::kWindow) FUZZ_CHECK(screensaver->target.window != 0);
  }

  const CommandLine rewritten = ParseCommandLine(WrittenBack(command), std::nullopt);
  FUZZ_CHECK(rewritten.outcome == CommandLine::Outcome::kRun);
  FUZZ_CHECK(rewritten.start == command.start);
  // The same mode; what named a window may differ (the variable becomes --window-id).
  FUZZ_CHECK(rewritten.mode.index() == command.mode.index());
  if (const auto* screensaver = std::get_if<ScreensaverMode>(&command.mode)) {
    const auto& again_target = std::get<ScreensaverMode>(rewritten.mode).target;
    FUZZ_CHECK(again_target.kind == screensaver->target.kind);
    FUZZ_CHECK(again_target.window == screensaver->target.window);
  }
  return 0;
}
