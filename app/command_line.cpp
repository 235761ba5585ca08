#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include "app/toolkit_options.h"
#include "ui/logic/refusal_reason.h"
#include "ui/logic/setting_rules.h"
#include "ui/logic/settings_table.h"
#include "ui/logic/word_wrap.h"
#include "ui/toolkit/locale_numbers.h"
#include "ui/toolkit/utf8_text.h"

#ifndef HALVORA_VERSION
#error "HALVORA_VERSION names the program's version; the build defines it"
#endif

namespace halvora {
namespace {

constexpr std::string_view kProgram = "halvora";

// An option that chooses how the program runs rather than a setting's
// value (the settings' options come from the settings table). Consecutive
// rows of one section share a heading in --help. A new mode is a row here
// and one step of ParseCommandLine that reads it.
struct ModeOption {
  std::string_view section;
  std::string_view name;
  std::string_view value_name;  // empty for an option that takes no value
  std::string_view meaning;
};

constexpr std::string_view kRootOption = "root";
constexpr std::string_view kWindowIdOption = "window-id";
constexpr std::string_view kWallpaperOption = "wallpaper";
constexpr std::string_view kLayerOption = "layer";

const std::array kModeOptions{
    ModeOption{"Screensaver mode", kRootOption, "",
               "draw into the root window (the virtual root the screensaver daemon provides)"},
    ModeOption{"Screensaver mode", kWindowIdOption, "ID", "draw into the X window ID (decimal or 0x-hex)"},
    ModeOption{"Wayland background", kWallpaperOption, "",
               "draw a field on every output, beneath the windows, on a Wayland compositor with the layer-shell "
               "protocol"},
    ModeOption{"Wayland background", kLayerOption, "LAYER",
               "with --wallpaper, the layer it draws on: background (default; KDE Plasma's own desktop covers it "
               "there) or bottom (seen on KDE Plasma too, but over the desktop's icons)"},
};

constexpr std::string_view kLayerAccepted = "must be background or bottom";

constexpr std::string_view kWindowEnvironment = "XSCREENSAVER_WINDOW";
constexpr std::string_view kWindowIdAccepted = "must be an X window id, decimal or 0x-hex";

std::string Long(std::string_view name) { return "--" + std::string(name); }

QCommandLineOption Hidden(QCommandLineOption option) {
  option.setFlags(QCommandLineOption::HiddenFromHelp);
  return option;
}

std::string NegatedName(const Setting& setting) { return "no-" + std::string(setting.option); }

QCommandLineOption ValueOption(std::string_view name, std::string_view value_name) {
  return QCommandLineOption(FromUtf8(name), QString(), FromUtf8(value_name));
}

// Whether the option `name` (without its dashes) takes a value.
bool TakesValue(std::string_view name) {
  for (const Setting& setting : kSettings) {
    if (setting.option == name) return !IsYesNo(setting);
  }
  for (const ModeOption& option : kModeOptions) {
    if (option.name == name) return !option.value_name.empty();
  }
  return std::find(kToolkitOptions.begin(), kToolkitOptions.end(), name) != kToolkitOptions.end();
}

void AddOptions(QCommandLineParser& parser) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
  parser.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")}));
  for (const Setting& setting : kSettings) {
    if (IsYesNo(setting)) {
      parser.addOption(QCommandLineOption(FromUtf8(setting.option)));
      parser.addOption(QCommandLineOption(FromUtf8(NegatedName(setting))));
    } else {
      parser.addOption(ValueOption(setting.option, setting.value_name));
    }
  }
  for (const ModeOption& option : kModeOptions) {
    parser.addOption(option.value_name.empty() ? QCommandLineOption(FromUtf8(option.name))
                                               : ValueOption(option.name, option.value_name));
  }
  // The toolkit's options that it is given; its others are unknown here.
  for (std::string_view name : kToolkitOptions) parser.addOption(Hidden(ValueOption(name, "value")));
}

CommandLine Refused(std::string line) {
  CommandLine result;
  result.outcome = CommandLine::Outcome::kRefused;
  result.output = std::string(kProgram) + ": " + line + "\n";
  return result;
}

// The option whose value is missing or not wanted, in the program's own
// words: Qt's parser says which only in an English sentence. Reads the
// arguments as the parser does: a value option takes the next argument, or
// what follows its "="; "--" ends the options; the last fault found counts.
std::optional<std::string> ValueError(const QStringList& arguments) {
  std::optional<std::string> error;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const std::string argument = ToUtf8(arguments[i]);
    if (argument == "--") break;
    if (argument.size() < 2 || argument[0] != '-') continue;
    const std::string_view word = std::string_view(argument).substr(argument[1] == '-' ? 2 : 1);
    const std::size_t assign = word.find('=');
    const std::string_view name = word.substr(0, assign);
    if (!TakesValue(name)) {
      if (assign != std::string_view::npos) {
        error = "unexpected value after '" + PrintableText(argument.substr(0, argument.size() - word.size() + assign)) +
                "'";
      }
    } else if (assign == std::string_view::npos && ++i == arguments.size()) {
      error = "missing value after '" + PrintableText(argument) + "'";
    }
  }
  return error;
}

// Why the parser refused the arguments, with whatever it quotes made safe.
std::string ParseError(const QCommandLineParser& parser, const QStringList& arguments) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    return "unknown option " + QuotedText(ToUtf8(unknown.first())) + " (" + std::string(kProgram) +
           " --help lists the options)";
  }
  if (auto error = ValueError(arguments)) return *error;
  return PrintableText(ToUtf8(parser.errorText()));
}

// Judges every value given for the number setting (the last one counts).
std::optional<std::string> TakeNumbers(const QCommandLineParser& parser, const Setting& setting, NumberFormat& numbers,
                                       StartingValues& start) {
  for (const QString& text : parser.values(FromUtf8(setting.option))) {
    const std::string value = ToUtf8(text);
    const auto given = numbers.ReadNumber(value);
    const Verdict verdict = Judge(*setting.rule, given);
    if (!verdict.value) return OptionRefusal(Long(setting.option), value, *setting.rule, numbers);
    start.Give(setting.option, *given);
  }
  return std::nullopt;
}

// The yes/no settings in the order given, so that the last of --x and --no-x counts.
void TakeFlags(const QCommandLineParser& parser, StartingValues& start) {
  for (const QString& given : parser.optionNames()) {
    const std::string name = ToUtf8(given);
    for (const Setting& setting : kSettings) {
      if (!IsYesNo(setting)) continue;
      if (name == setting.option) start.Give(setting.option, 1.0);
      if (name == NegatedName(setting)) start.Give(setting.option, 0.0);
    }
  }
}

std::optional<std::string> LastValue(const QCommandLineParser& parser, std::string_view option) {
  const QStringList values = parser.values(FromUtf8(option));
  if (values.isEmpty()) return std::nullopt;
  return ToUtf8(values.last());
}

// --window-id wins; then the daemon's XSCREENSAVER_WINDOW, which is also the
// virtual root that --root means when the daemon sets it; then the root.
std::optional<std::string> TakeScreensaverTarget(const QCommandLineParser& parser,
                                                 const std::optional<std::string>& environment,
                                                 ScreensaverTarget& target) {
  const auto take = [&](std::string_view named_by, const std::string& text) -> std::optional<std::string> {
    const auto id = ParseWindowId(text);
    if (!id) return std::string(named_by) + " " + QuotedText(text) + ": " + std::string(kWindowIdAccepted);
    target = {ScreensaverTarget::Kind::kWindow, *id, std::string(named_by)};
    return std::nullopt;
  };
  const QStringList ids = parser.values(FromUtf8(kWindowIdOption));
  for (const QString& id : ids) {
    if (auto refusal = take(Long(kWindowIdOption), ToUtf8(id))) return refusal;
  }
  if (!ids.isEmpty()) return std::nullopt;
  if (environment && !environment->empty()) return take(kWindowEnvironment, *environment);
  if (parser.isSet(FromUtf8(kRootOption))) target = {ScreensaverTarget::Kind::kRoot, 0, Long(kRootOption)};
  return std::nullopt;
}

// The last --layer given counts.
std::optional<std::string> TakeLayer(const QCommandLineParser& parser, BackgroundLayer& layer) {
  const auto given = LastValue(parser, kLayerOption);
  if (!given) return std::nullopt;
  if (*given == "background") {
    layer = BackgroundLayer::kBackground;
  } else if (*given == "bottom") {
    layer = BackgroundLayer::kBottom;
  } else {
    return Long(kLayerOption) + " " + QuotedText(*given) + ": " + std::string(kLayerAccepted);
  }
  return std::nullopt;
}

// Help layout: options in a column of this width, descriptions wrapped to the line.
constexpr std::size_t kHelpOptionColumn = 30;
constexpr std::size_t kHelpLineWidth = 79;

void AppendEntry(std::string& help, const std::string& option, const std::string& description) {
  std::string line = "  " + option;
  if (line.size() + 2 > kHelpOptionColumn) {
    help += line + "\n";
    line.clear();
  }
  line.resize(kHelpOptionColumn, ' ');
  const std::vector<std::string> lines = WrappedLines(description, kHelpLineWidth - kHelpOptionColumn);
  if (lines.empty()) help += line + "\n";
  for (const std::string& text : lines) {
    help += line + text + "\n";
    line.assign(kHelpOptionColumn, ' ');
  }
}

// The help's description of a setting: what it is, what it accepts and its default.
std::string SettingDescription(const Setting& setting, NumberFormat& numbers) {
  std::string description(setting.meaning);
  const double default_value = DefaultValue(setting);
  if (IsYesNo(setting)) return description + " (default " + (default_value != 0.0 ? "on" : "off") + ")";
  description += ": " + AcceptedText(*setting.rule, numbers);
  if (const std::string rounding = RoundingText(*setting.rule); !rounding.empty()) description += ", " + rounding;
  return description + " (default " + numbers.WriteNumber(default_value) + ")";
}

std::string SettingEntry(const Setting& setting) {
  if (IsYesNo(setting)) return Long(setting.option) + ", " + Long(NegatedName(setting));
  return Long(setting.option) + " " + std::string(setting.value_name);
}

std::string ModeEntry(const ModeOption& option) {
  std::string entry = Long(option.name);
  if (!option.value_name.empty()) {
    entry += ' ';
    entry += option.value_name;
  }
  return entry;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::optional<std::string>& xscreensaver_window) {
  QStringList list{FromUtf8(kProgram)};
  for (const std::string& argument : arguments) list << FromUtf8(argument);
  QCommandLineParser parser;
  AddOptions(parser);
  if (!parser.parse(list)) return Refused(ParseError(parser, list));

  CommandLine result;
  if (parser.isSet(QStringLiteral("help"))) {
    result.outcome = CommandLine::Outcome::kHelp;
    result.output = HelpText();
    return result;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    result.outcome = CommandLine::Outcome::kVersion;
    result.output = VersionText();
    return result;
  }
  if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
    return Refused("unexpected argument " + QuotedText(ToUtf8(extra.first())) + "; the program takes options only");
  }
  CommandLineNumberFormat numbers = CommandLineNumbers();
  for (const Setting& setting : kSettings) {
    if (IsYesNo(setting)) continue;
    if (auto refusal = TakeNumbers(parser, setting, numbers, result.start)) return Refused(*refusal);
  }
  TakeFlags(parser, result.start);
  result.platform = LastValue(parser, kPlatformOption);
  result.display = LastValue(parser, kDisplayOption);
  if (parser.isSet(FromUtf8(kWallpaperOption))) {
    // Screensaver mode draws into an X11 window; the wallpaper is a Wayland
    // surface of its own. A window the daemon names in the environment is
    // not asked for on this command line, so only the options clash.
    for (std::string_view other : {kRootOption, kWindowIdOption}) {
      if (parser.isSet(FromUtf8(other)))
        return Refused(Long(kWallpaperOption) + " cannot be combined with " + Long(other));
    }
    WallpaperMode wallpaper;
    if (auto refusal = TakeLayer(parser, wallpaper.layer)) return Refused(*refusal);
    result.mode = wallpaper;
    return result;
  }
  if (parser.isSet(FromUtf8(kLayerOption))) return Refused(Long(kLayerOption) + " goes with " + Long(kWallpaperOption));
  ScreensaverTarget target;
  if (auto refusal = TakeScreensaverTarget(parser, xscreensaver_window, target)) return Refused(*refusal);
  if (target.kind != ScreensaverTarget::Kind::kNone) result.mode = ScreensaverMode{std::move(target)};
  return result;
}

std::string HelpText() {
  CommandLineNumberFormat numbers = CommandLineNumbers();
  std::string help = "Usage: " + std::string(kProgram) +
                     " [OPTION]...\n"
                     "Animates a two-level star field on the whole screen. The options set the\n"
                     "starting values; Refresh then offers them as its prompts' defaults.\n"
                     "\nStarting values:\n";
  for (const Setting& setting : kSettings)
    AppendEntry(help, SettingEntry(setting), SettingDescription(setting, numbers));
  std::string_view section;
  for (const ModeOption& option : kModeOptions) {
    if (option.section != section) {
      section = option.section;
      // Appended piece by piece: GCC 12 at -O2 takes "\n" + std::string for
      // an overlapping copy and warns.
      help += '\n';
      help += section;
      help += ":\n";
    }
    AppendEntry(help, ModeEntry(option), std::string(option.meaning));
  }
  help += "\n";
  AppendEntry(help, "-h, --help", "show this help and exit");
  AppendEntry(help, "-v, --version", "show the version and exit");
  help += "\nNumbers are read in the C locale, with a point for decimals.\n";
  help += "Environment: " + std::string(kWindowEnvironment) +
          " (set by screensaver daemons) selects\n"
          "screensaver mode like --window-id.\n"
          "Exit status: 0 normal end, 1 no usable display or compositor (none could be\n"
          "opened or drawn on, or it was lost), 2 a refused option or value.\n";
  return help;
}

std::string VersionText() { return std::string(kProgram) + " " + HALVORA_VERSION + "\n"; }

}  // namespace halvora
