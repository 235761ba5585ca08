// The command line, parsed without a display: what each option sets, what
// it refuses and in what words, and what --help and --version say.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/toolkit_options.h"

namespace halvora {
namespace {

using Outcome = CommandLine::Outcome;

CommandLine Parse(std::vector<std::string> arguments, std::optional<std::string> environment = std::nullopt) {
  return ParseCommandLine(arguments, environment);
}

TEST(CommandLine, NoOptionsStartsWithEveryDefault) {
  const CommandLine command = Parse({});
  EXPECT_EQ(command.outcome, Outcome::kRun);
  EXPECT_EQ(command.start, StartingValues{});
  EXPECT_EQ(command.mode, Mode{WindowMode{}});
  EXPECT_EQ(command.output, "");
}

struct Accepted {
  std::vector<std::string> arguments;
  StartingValues start;
};

StartingValues With(void (*set)(StartingValues&)) {
  StartingValues start;
  set(start);
  return start;
}

TEST(CommandLine, ValuesReadInTheCLocaleByEachSettingsRule) {
  const std::vector<Accepted> cases = {
      {{"--interval", "1"}, With([](StartingValues& s) { s.Give("interval", 1.0); })},
      {{"--interval", "65535"}, With([](StartingValues& s) { s.Give("interval", 65535.0); })},
      {{"--interval=10.5"}, With([](StartingValues& s) { s.Give("interval", 10.5); })},  // as given
      {{"--interval", " 1.4 "}, With([](StartingValues& s) { s.Give("interval", 1.4); })},
      {{"--interval", "+5"}, With([](StartingValues& s) { s.Give("interval", 5.0); })},
      {{"--interval", "1e3"}, With([](StartingValues& s) { s.Give("interval", 1000.0); })},
      {{"-interval", "20"}, With([](StartingValues& s) { s.Give("interval", 20.0); })},
      {{"--decay-factor", "-32768"}, With([](StartingValues& s) { s.Give("decay-factor", -32768); })},
      {{"--decay-factor", "32767.4"}, With([](StartingValues& s) { s.Give("decay-factor", 32767); })},
      {{"--decay-factor", "2.5"}, With([](StartingValues& s) { s.Give("decay-factor", 2); })},
      {{"--magnification", "0.1"}, With([](StartingValues& s) { s.Give("magnification", 0.1f); })},
      {{"--magnification", "-3.4028235e38"}, With([](StartingValues& s) { s.Give("magnification", -FLT_MAX); })},
      {{"--magnification", "0"}, With([](StartingValues& s) { s.Give("magnification", 0.0f); })},
      {{"--coefficient-a", "0.02"}, With([](StartingValues& s) { s.Give("coefficient-a", 0.02); })},
      {{"--coefficient-e", "-1e300"}, With([](StartingValues& s) { s.Give("coefficient-e", -1e300); })},
      {{"--no-start-at-centre"}, With([](StartingValues& s) { s.Give("start-at-centre", false); })},
      {{"--no-dynamics"}, With([](StartingValues& s) { s.Give("dynamics", false); })},
      {{"--hide-transients"}, With([](StartingValues& s) { s.Give("hide-transients", true); })},
      {{"--no-hide-transients", "--hide-transients"}, With([](StartingValues& s) { s.Give("hide-transients", true); })},
      {{"--dynamics", "--no-dynamics"}, With([](StartingValues& s) { s.Give("dynamics", false); })},
      {{"--interval", "5", "--interval", "7"}, With([](StartingValues& s) { s.Give("interval", 7.0); })},
      // The toolkit's options that it is given.
      {{"-platform", "offscreen", "-display", ":3"}, StartingValues{}},
      {{"--platform", "xcb", "--display", ":3"}, StartingValues{}},
  };
  for (const Accepted& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const CommandLine command = Parse(c.arguments);
    EXPECT_EQ(command.outcome, Outcome::kRun) << command.output;
    EXPECT_EQ(command.start, c.start);
  }
}

TEST(CommandLine, QtsPlatformAndDisplayAreKeptForTheLineThatNamesAMissingDisplay) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> platform;
    std::optional<std::string> display;
  };
  const std::vector<Case> cases{
      {{}, std::nullopt, std::nullopt},
      {{"-platform", "offscreen", "-display", ":3"}, "offscreen", ":3"},
      {{"--display", ":3", "-display", ":4", "--interval", "5"}, std::nullopt, ":4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const CommandLine command = Parse(c.arguments);
    EXPECT_EQ(command.platform, c.platform);
    EXPECT_EQ(command.display, c.display);
  }
}

struct Refused {
  std::vector<std::string> arguments;
  std::string line;
};

TEST(CommandLine, ARefusedValueIsOneLineNamingOptionValueAndWhatIsAccepted) {
  const std::string interval = ": must be a number from 1 to 65535";
  const std::vector<Refused> cases = {
      {{"--interval", "0"}, "--interval '0'" + interval},
      {{"--interval", "65536"}, "--interval '65536'" + interval},
      {{"--interval", "-5"}, "--interval '-5'" + interval},
      {{"--interval", "0.6"}, "--interval '0.6'" + interval},
      {{"--interval", "65535.4"}, "--interval '65535.4'" + interval},
      {{"--interval", "abc"}, "--interval 'abc'" + interval},
      {{"--interval", ""}, "--interval ''" + interval},
      {{"--interval", "nan"}, "--interval 'nan'" + interval},
      {{"--interval", "inf"}, "--interval 'inf'" + interval},
      {{"--interval", "1e400"}, "--interval '1e400'" + interval},
      {{"--interval", "10,5"}, "--interval '10,5'" + interval + ", with a point for decimals"},
      {{"--interval", "1,000"}, "--interval '1,000'" + interval + ", with a point for decimals"},
      {{"--interval", "\u0661\u0662"}, "--interval '\u0661\u0662'" + interval},
      {{"--interval", "\uFF11\uFF12"}, "--interval '\uFF11\uFF12'" + interval},
      {{"--interval", "0x10"}, "--interval '0x10'" + interval},
      {{"--interval", "5\x01"}, "--interval '5\\x01'" + interval},
      {{"--interval", "5\nX"}, "--interval '5\\x0AX'" + interval},
      {{"--interval", "5", "--interval", "x"}, "--interval 'x'" + interval},
      {{"--decay-factor", "32768"}, "--decay-factor '32768': must be a number from -32768 to 32767"},
      {{"--decay-factor", "32767.5"}, "--decay-factor '32767.5': must be a number from -32768 to 32767"},
      {{"--decay-factor", "x"}, "--decay-factor 'x': must be a number from -32768 to 32767"},
      {{"--magnification", "1e39"}, "--magnification '1e39': must be a number from -3.4028235e+38 to 3.4028235e+38"},
      {{"--coefficient-b", "0,5"}, "--coefficient-b '0,5': must be any finite number, with a point for decimals"},
      {{"--coefficient-d", "-inf"}, "--coefficient-d '-inf': must be any finite number"},
      {{"--window-id", "nope"}, "--window-id 'nope': must be an X window id, decimal or 0x-hex"},
      {{"--window-id", "0"}, "--window-id '0': must be an X window id, decimal or 0x-hex"},
      {{"--window-id", "0x1g"}, "--window-id '0x1g': must be an X window id, decimal or 0x-hex"},
      {{"--interval"}, "missing value after '--interval'"},
      {{"--root=1"}, "unexpected value after '--root'"},
      {{"--wallpaper", "--root"}, "--wallpaper cannot be combined with --root"},
      {{"--window-id", "7", "-wallpaper"}, "--wallpaper cannot be combined with --window-id"},
      {{"--wallpaper", "--interval", "0"}, "--interval '0'" + interval},
      {{"--wallpaper=yes"}, "unexpected value after '--wallpaper'"},
      {{"--wallpaper", "--layer", "top"}, "--layer 'top': must be background or bottom"},
      {{"--wallpaper", "--layer", ""}, "--layer '': must be background or bottom"},
      {{"--wallpaper", "--layer"}, "missing value after '--layer'"},
      {{"--layer", "bottom"}, "--layer goes with --wallpaper"},
      {{"--colour"}, "unknown option 'colour' (halvora --help lists the options)"},
      {{"-hv"}, "unknown option 'hv' (halvora --help lists the options)"},
      {{"--\x1b]0;x\x07"}, "unknown option '\\x1B]0;x\\x07' (halvora --help lists the options)"},
      {{"stars"}, "unexpected argument 'stars'; the program takes options only"},
      {{"--", "--interval"}, "unexpected argument '--interval'; the program takes options only"},
      {{"--interval", std::string(5000, '9')}, "--interval '" + std::string(40, '9') + "...'" + interval},
      {{"--interval", "\u202Ex"}, "--interval '\\xE2\\x80\\xAEx'" + interval},
      // The toolkit's other options (some read files or load code) are unknown.
      {{"-stylesheet", "/dev/zero"}, "unknown option 'stylesheet' (halvora --help lists the options)"},
      {{"-stylesheet=/dev/zero"}, "unknown option 'stylesheet' (halvora --help lists the options)"},
      {{"-platformpluginpath", "/tmp"}, "unknown option 'platformpluginpath' (halvora --help lists the options)"},
      {{"-plugin", "evdevkeyboard"}, "unknown option 'plugin' (halvora --help lists the options)"},
      {{"-style", "fusion"}, "unknown option 'style' (halvora --help lists the options)"},
      {{"-session", "x"}, "unknown option 'session' (halvora --help lists the options)"},
      {{"-reverse"}, "unknown option 'reverse' (halvora --help lists the options)"},
      {{"-qwindowgeometry", "10x10"}, "unknown option 'qwindowgeometry' (halvora --help lists the options)"},
      {{"-platform", "xcb", "-stylesheet", "/dev/zero"},
       "unknown option 'stylesheet' (halvora --help lists the options)"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const CommandLine command = Parse(c.arguments);
    EXPECT_EQ(command.outcome, Outcome::kRefused);
    EXPECT_EQ(command.output, "halvora: " + c.line + "\n");
  }
}

TEST(CommandLine, TheToolkitIsGivenThePassedOnOptionsAndNothingElse) {
  EXPECT_EQ(ToolkitArguments("halvora", std::nullopt, std::nullopt), std::vector<std::string>{"halvora"});
  const CommandLine command = Parse({"--interval", "5", "--display", ":4", "-platform", "xcb", "--root"});
  ASSERT_EQ(command.outcome, Outcome::kRun) << command.output;
  EXPECT_EQ(ToolkitArguments("/usr/bin/halvora", command.platform, command.display),
            (std::vector<std::string>{"/usr/bin/halvora", "-platform", "xcb", "-display", ":4"}));
  ToolkitArgv argv({"halvora", "-display", ":4"});
  ASSERT_EQ(argv.Count(), 3);
  EXPECT_STREQ(argv.Values()[2], ":4");
  EXPECT_EQ(argv.Values()[3], nullptr);
}

TEST(CommandLine, TheScreensaverTargetComesFromTheOptionsOrTheDaemonsVariable) {
  using Kind = ScreensaverTarget::Kind;
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> environment;
    ScreensaverTarget target;
  };
  const std::vector<Case> cases = {
      {{"--root"}, std::nullopt, {Kind::kRoot, 0, "--root"}},
      {{"-root"}, std::nullopt, {Kind::kRoot, 0, "--root"}},
      {{"--window-id", "0x1a00003"}, std::nullopt, {Kind::kWindow, 0x1a00003, "--window-id"}},
      {{"-window-id", "4242"}, std::nullopt, {Kind::kWindow, 4242, "--window-id"}},
      {{}, "0x200002", {Kind::kWindow, 0x200002, "XSCREENSAVER_WINDOW"}},
      // The daemon's window is the virtual root that --root means.
      {{"--root"}, "0x200002", {Kind::kWindow, 0x200002, "XSCREENSAVER_WINDOW"}},
      {{"--window-id", "7"}, "0x200002", {Kind::kWindow, 7, "--window-id"}},
      {{"--window-id", "7"}, "not a window", {Kind::kWindow, 7, "--window-id"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments) + " " + c.environment.value_or("(unset)"));
    const CommandLine command = Parse(c.arguments, c.environment);
    EXPECT_EQ(command.outcome, Outcome::kRun) << command.output;
    EXPECT_EQ(command.mode, Mode{ScreensaverMode{c.target}});
  }
  // An empty variable names no window: the main window runs.
  EXPECT_EQ(Parse({}, "").mode, Mode{WindowMode{}});
  const CommandLine bad = Parse({}, "0xZZ");
  EXPECT_EQ(bad.outcome, Outcome::kRefused);
  EXPECT_EQ(bad.output, "halvora: XSCREENSAVER_WINDOW '0xZZ': must be an X window id, decimal or 0x-hex\n");
}

// The wallpaper takes the starting values like any mode, and leaves the
// daemon's window, which the command line did not ask for, unused.
TEST(CommandLine, WallpaperTakesTheStartingValuesAndNoScreensaverTarget) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> environment;
  };
  for (const Case& c : std::vector<Case>{{{"--wallpaper", "--interval", "20", "--no-dynamics"}, std::nullopt},
                                         {{"-wallpaper", "--interval", "20", "--no-dynamics"}, "0x200002"}}) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const CommandLine command = Parse(c.arguments, c.environment);
    ASSERT_EQ(command.outcome, Outcome::kRun) << command.output;
    EXPECT_EQ(command.mode, Mode{WallpaperMode{}});
    StartingValues expected;
    expected.Give("interval", 20.0);
    expected.Give("dynamics", 0);
    EXPECT_EQ(command.start, expected);
  }
  EXPECT_FALSE(std::holds_alternative<WallpaperMode>(Parse({"--root"}).mode));
}

TEST(CommandLine, LayerChoosesTheWallpapersLayerTheLastOneCounting) {
  struct Case {
    std::vector<std::string> arguments;
    BackgroundLayer layer;
  };
  for (const Case& c :
       std::vector<Case>{{{"--wallpaper"}, BackgroundLayer::kBackground},
                         {{"--wallpaper", "--layer", "bottom"}, BackgroundLayer::kBottom},
                         {{"-layer=bottom", "-wallpaper"}, BackgroundLayer::kBottom},
                         {{"--wallpaper", "--layer=bottom", "--layer", "background"}, BackgroundLayer::kBackground}}) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const CommandLine command = Parse(c.arguments);
    ASSERT_EQ(command.outcome, Outcome::kRun) << command.output;
    EXPECT_EQ(command.mode, Mode{WallpaperMode{c.layer}});
  }
}

TEST(CommandLine, HelpListsEveryOptionWithItsRangeAndDefault) {
  for (const char* option : {"--help", "-h", "-help"}) {
    const CommandLine command = Parse({"--interval", "0", option});
    EXPECT_EQ(command.outcome, Outcome::kHelp) << option;
    EXPECT_EQ(command.output, HelpText());
  }
  const std::string help = HelpText();
  const std::vector<std::string> expected = {"--interval MS",
                                             "from 1 to",
                                             "65535",
                                             "(default 100)",
                                             "--decay-factor N",
                                             "-32768 to 32767",
                                             "(default 3)",
                                             "--magnification X",
                                             "-3.4028235e+38 to 3.4028235e+38",
                                             "(default 1)",
                                             "--start-at-centre, --no-start-at-centre",
                                             "--dynamics, --no-dynamics",
                                             "--hide-transients, --no-hide-transients",
                                             "(default on)",
                                             "--root",
                                             "--window-id ID",
                                             "--wallpaper",
                                             "--layer LAYER",
                                             "KDE Plasma",
                                             "-h, --help",
                                             "-v, --version",
                                             "XSCREENSAVER_WINDOW"};
  for (const std::string& text : expected) EXPECT_NE(help.find(text), std::string::npos) << text;
  for (char group : std::string("abcde")) {
    EXPECT_NE(help.find("--coefficient-" + std::string(1, group) + " X"), std::string::npos) << group;
  }
  EXPECT_EQ(help.find("platform"), std::string::npos) << "Qt's own options stay out of the help";
  std::size_t start = 0;
  for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
  }
}

TEST(CommandLine, VersionIsTheProjectsVersion) {
  for (const char* option : {"--version", "-v"}) {
    const CommandLine command = Parse({option});
    EXPECT_EQ(command.outcome, Outcome::kVersion);
    EXPECT_EQ(command.output, "halvora " HALVORA_VERSION "\n");
  }
}

}  // namespace
}  // namespace halvora
