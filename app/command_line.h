// The program's command line, parsed before any window or display exists.
//
// Options set the starting values, one option (a yes/no setting: a pair) per
// row of the settings table (ranges and rounding from the rows' acceptance
// rules, numbers read in the C locale), and --root, --window-id
// and the XSCREENSAVER_WINDOW environment variable pick screensaver mode,
// --wallpaper the Wayland background (--layer, with it alone, its layer).
// Single-dash words are long options too (-root, -window-id, as screensaver
// daemons write them). Of Qt's own options only -platform and -display are
// taken (app/toolkit_options.h); any other is an unknown option.
//
// Parsing never prints and never exits: it says what to do, and main() does
// it. Texts are UTF-8 and every quoted value is made safe to print.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ui/logic/background_layer.h"
#include "ui/logic/exit_status.h"
#include "ui/logic/screensaver_target.h"
#include "ui/logic/starting_values.h"

namespace halvora {

// How the program runs, chosen once by the command line.
// The main window on the primary screen.
struct WindowMode {
  friend bool operator==(const WindowMode&, const WindowMode&) = default;
};
// The field alone, drawn into another program's X window or the root.
struct ScreensaverMode {
  ScreensaverTarget target;
  friend bool operator==(const ScreensaverMode&, const ScreensaverMode&) = default;
};
// The field beneath the windows of a Wayland desktop, on every output.
struct WallpaperMode {
  // --layer: the layer-shell layer its surfaces go on.
  BackgroundLayer layer = BackgroundLayer::kBackground;
  friend bool operator==(const WallpaperMode&, const WallpaperMode&) = default;
};
using Mode = std::variant<WindowMode, ScreensaverMode, WallpaperMode>;

struct CommandLine {
  enum class Outcome {
    kRun,      // start with `start` in `mode`
    kHelp,     // print `output` on stdout, exit 0
    kVersion,  // print `output` on stdout, exit 0
    kRefused,  // print `output`, one line, on stderr, exit kExitRefused
  };
  Outcome outcome = Outcome::kRun;
  std::string output;  // ends in a line feed
  StartingValues start;
  Mode mode;
  // Qt's own -platform and -display, when given (the last of each counts):
  // the toolkit is given them, and the line that says no display could be
  // opened names them.
  std::optional<std::string> platform;
  std::optional<std::string> display;
};

// `arguments` are the program's arguments after its own name;
// `xscreensaver_window` is that variable's value, nothing when it is unset.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::optional<std::string>& xscreensaver_window);

// What --help prints: every option with its range and default.
std::string HelpText();
// What --version prints.
std::string VersionText();

}  // namespace halvora
