// Starts the program: reads the command line, opens the display, then runs
// one main window on the primary screen until the window ends the program.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>

#include "app/command_line.h"
#include "app/display_opening.h"
#include "ui/toolkit/memory_settings.h"
#include "ui/window/main_window.h"

namespace {

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// Help, version or a refusal: printed before any display is opened.
int Answer(const halvora::CommandLine& command) {
  if (command.outcome == halvora::CommandLine::Outcome::kRefused) {
    std::fwrite(command.output.data(), 1, command.output.size(), stderr);
    return halvora::kExitRefused;
  }
  std::fwrite(command.output.data(), 1, command.output.size(), stdout);
  return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  const halvora::CommandLine command = halvora::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                                                                 Environment("XSCREENSAVER_WINDOW"));
  if (command.outcome != halvora::CommandLine::Outcome::kRun) return Answer(command);

  const auto application = halvora::OpenDisplayOrExit(argc, argv);
  halvora::SettleMemoryForLongRuns();
  // Screensaver mode starts here, when command.screensaver names a target.
  halvora::frmHalvora window(command.start);
  window.show();
  window.activateWindow();
  return QApplication::exec();
}
