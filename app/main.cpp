// Starts the program: reads the command line, opens the display, then runs
// one main window on the primary screen until the window ends the program,
// or in screensaver mode the field alone in the window it was given, or as
// the wallpaper one field on each output of a Wayland desktop.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QApplication>

#include "app/command_line.h"
#include "app/display_opening.h"
#include "app/scale_settings.h"
#include "app/teardown_limit.h"
#include "app/toolkit_options.h"
#include "ui/logic/settings_table.h"
#include "ui/toolkit/memory_settings.h"
#include "ui/toolkit/program_end.h"
#include "ui/window/main_window.h"
#include "ui/window/screensaver_mode.h"
#include "ui/window/wallpaper_mode.h"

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

// The main window until it ends the program.
int RunWindow(const halvora::StartingValues& start) {
  halvora::frmHalvora window(start);
  window.show();
  window.activateWindow();
  const int status = QApplication::exec();
  // The window and then the application are destroyed on the way out.
  halvora::LimitTeardown(status);
  return status;
}

int RunScreensaverMode(const halvora::ScreensaverTarget& target, const halvora::StartingValues& start) {
  const int status = halvora::RunScreensaver(target, start);
  // The application is destroyed on the way out of main().
  halvora::LimitTeardown(status);
  return status;
}

// The modes drawn by Qt: opens the display, then `run` runs the mode until it
// ends and bounds the teardown after it.
template <typename Run>
int WithToolkit(const char* name, const halvora::CommandLine& command, const Run& run) {
  // Qt reads these when the application is made.
  const std::string scale_warnings = halvora::DropUnusableScaleSettings();
  std::fwrite(scale_warnings.data(), 1, scale_warnings.size(), stderr);
  // The toolkit sees the options passed on to it and nothing else; the
  // arguments outlive the application, which keeps references to them.
  halvora::ToolkitArgv toolkit_arguments(halvora::ToolkitArguments(name, command.platform, command.display));
  const auto application = halvora::OpenDisplayOrExit(toolkit_arguments.Count(), toolkit_arguments.Values(),
                                                      command.platform, command.display);
  halvora::SettleMemoryForLongRuns();
  return run();
}

}  // namespace

int main(int argc, char** argv) {
  // Until the program knows whether it catches the end signals, a daemon's
  // SIGTERM waits for it rather than killing it half-started.
  halvora::EndSignals::Hold();
  // A caller may start the program with no arguments at all, not even its name.
  const int given = argc > 0 ? argc - 1 : 0;
  const char* const name = argc > 0 && argv[0] != nullptr ? argv[0] : "halvora";
  const halvora::CommandLine command = halvora::ParseCommandLine(std::vector<std::string>(argv + 1, argv + 1 + given),
                                                                 Environment("XSCREENSAVER_WINDOW"));
  if (command.outcome != halvora::CommandLine::Outcome::kRun) {
    halvora::EndSignals::Release();
    return Answer(command);
  }
  return std::visit(
      halvora::Overloaded{
          [&](const halvora::WindowMode&) {
            // The window ends by its own Exit; the signals keep their usual action.
            halvora::EndSignals::Release();
            return WithToolkit(name, command, [&] { return RunWindow(command.start); });
          },
          [&](const halvora::ScreensaverMode& mode) {
            // The daemon may stop the program while it is still starting.
            if (!halvora::EndSignals::Catch()) halvora::EndSignals::Release();
            // A window id is an X11 one: only the xcb platform reaches it.
            if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
            return WithToolkit(name, command, [&] { return RunScreensaverMode(mode.target, command.start); });
          },
          // Wayland's own client, without Qt's application or event loop; it
          // reads the held end signals itself.
          [&](const halvora::WallpaperMode& mode) { return halvora::RunWallpaper(command.start, mode.layer); },
      },
      command.mode);
}
