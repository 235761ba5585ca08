#include "app/command_line.h"

#include <array>
#include <string_view>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include "app/toolkit_options.h"
#include "ui/logic/refusal_reason.h"
#include "ui/logic/setting_rules.h"
#include "ui/logic/tick_schedule.h"
#include "ui/toolkit/locale_numbers.h"

#ifndef HALVORA_VERSION
#error "HALVORA_VERSION names the program's version; the build defines it"
#endif

namespace halvora {
namespace {

constexpr std::string_view kProgram = "halvora";

// An option that takes a number, judged by a setting's acceptance rule.
// `store` gets the number as given and the value the rule made of it.
struct NumberOption {
  std::string_view name;
  std::string_view value_name;
  std::string_view meaning;
  const NumberRule& rule;
  double default_value;
  void (*store)(StartingValues&, double given, double value);
};

template <std::size_t g>
void StoreCoefficient(StartingValues& start, double /*given*/, double value) {
  start.coefficients[g] = value;
}

const std::array<NumberOption, 8> kNumberOptions{{
    {"interval", "MS", "tick interval in milliseconds", kIntervalRule, kDefaultTickIntervalMs,
     // The label shows the interval as given; the timer rounds it by the same rule.
     [](StartingValues& s, double given, double /*value*/) { s.interval_ms = given; }},
    {"decay-factor", "N", "decay factor of the level-1 stars", kDecayFactorRule, Parameters{}.L1_DecayFactor,
     [](StartingValues& s, double, double v) { s.decay_factor = static_cast<std::int16_t>(v); }},
    {"magnification", "X", "magnification of the field", kMagnificationRule, Parameters{}.Mag0,
     [](StartingValues& s, double, double v) { s.magnification = static_cast<float>(v); }},
    {"coefficient-a", "X", "drift coefficient of group A", kCoefficientRule, kDefaultCoefficient, StoreCoefficient<0>},
    {"coefficient-b", "X", "drift coefficient of group B", kCoefficientRule, kDefaultCoefficient, StoreCoefficient<1>},
    {"coefficient-c", "X", "drift coefficient of group C", kCoefficientRule, kDefaultCoefficient, StoreCoefficient<2>},
    {"coefficient-d", "X", "drift coefficient of group D", kCoefficientRule, kDefaultCoefficient, StoreCoefficient<3>},
    {"coefficient-e", "X", "drift coefficient of group E", kCoefficientRule, kDefaultCoefficient, StoreCoefficient<4>},
}};

// A yes/no setting: --NAME sets it, --no-NAME clears it.
struct FlagOption {
  std::string_view name;
  std::string_view meaning;
  std::optional<bool> StartingValues::*member;
  bool default_value;
};

const std::array<FlagOption, 3> kFlagOptions{{
    {"start-at-centre", "new level-1 stars at their group's centre of mass, else at a random place",
     &StartingValues::start_at_centre, Parameters{}.L1_Start_At_L0_CM},
    {"dynamics", "level-1 stars drift toward their group's centre of mass", &StartingValues::dynamics,
     Parameters{}.L0_to_L1_Dynamics},
    {"hide-transients", "level-0 stars drawn in the frame's background colour", &StartingValues::hide_transients,
     Parameters{}.L0_Hidden},
}};

constexpr std::string_view kRootOption = "root";
constexpr std::string_view kWindowIdOption = "window-id";
constexpr std::string_view kWindowEnvironment = "XSCREENSAVER_WINDOW";
constexpr std::string_view kWindowIdAccepted = "must be an X window id, decimal or 0x-hex";


QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }
std::string Long(std::string_view name) { return "--" + std::string(name); }

QCommandLineOption Hidden(QCommandLineOption option) {
  option.setFlags(QCommandLineOption::HiddenFromHelp);
  return option;
}

void AddOptions(QCommandLineParser& parser) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
  parser.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")}));
  for (const NumberOption& option : kNumberOptions) {
    parser.addOption(QCommandLineOption(Q(option.name), QString(), Q(option.value_name)));
  }
  for (const FlagOption& option : kFlagOptions) {
    parser.addOption(QCommandLineOption(Q(option.name)));
    parser.addOption(QCommandLineOption(Q("no-" + std::string(option.name))));
  }
  parser.addOption(QCommandLineOption(Q(kRootOption)));
  parser.addOption(QCommandLineOption(Q(kWindowIdOption), QString(), QStringLiteral("ID")));
  // The toolkit's options that it is given; its others are unknown here.
  for (std::string_view name : kToolkitOptions) {
    parser.addOption(Hidden(QCommandLineOption(Q(name), QString(), QStringLiteral("value"))));
  }
}

CommandLine Refused(std::string line) {
  CommandLine result;
  result.outcome = CommandLine::Outcome::kRefused;
  result.output = std::string(kProgram) + ": " + line + "\n";
  return result;
}

// Qt's own wording of a parse error, with whatever it quotes made safe.
std::string ParseError(const QCommandLineParser& parser) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    return "unknown option " + QuotedText(Utf8(unknown.first())) + " (" + std::string(kProgram) +
           " --help lists the options)";
  }
  // "Missing value after '--interval'." and the like, in the style of the
  // other lines: lower case, no full stop.
  std::string error = PrintableText(Utf8(parser.errorText()));
  if (!error.empty() && error.back() == '.') error.pop_back();
  if (!error.empty() && error[0] >= 'A' && error[0] <= 'Z') error[0] = static_cast<char>(error[0] - 'A' + 'a');
  return error;
}

// Judges every value given for the option (the last one counts).
std::optional<std::string> TakeNumbers(const QCommandLineParser& parser, const NumberOption& option,
                                       NumberFormat& numbers, StartingValues& start) {
  for (const QString& text : parser.values(Q(option.name))) {
    const std::string value = Utf8(text);
    const auto given = numbers.ReadNumber(value);
    const Verdict verdict = Judge(option.rule, given);
    if (!verdict.value) return OptionRefusal(Long(option.name), value, option.rule, numbers);
    option.store(start, *given, *verdict.value);
  }
  return std::nullopt;
}

// The flags in the order given, so that the last of --x and --no-x counts.
void TakeFlags(const QCommandLineParser& parser, StartingValues& start) {
  for (const QString& given : parser.optionNames()) {
    const std::string name = Utf8(given);
    for (const FlagOption& option : kFlagOptions) {
      if (name == option.name) start.*option.member = true;
      if (name == "no-" + std::string(option.name)) start.*option.member = false;
    }
  }
}

std::optional<std::string> LastValue(const QCommandLineParser& parser, std::string_view option) {
  const QStringList values = parser.values(Q(option));
  if (values.isEmpty()) return std::nullopt;
  return Utf8(values.last());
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
  const QStringList ids = parser.values(Q(kWindowIdOption));
  for (const QString& id : ids) {
    if (auto refusal = take(Long(kWindowIdOption), Utf8(id))) return refusal;
  }
  if (!ids.isEmpty()) return std::nullopt;
  if (environment && !environment->empty()) return take(kWindowEnvironment, *environment);
  if (parser.isSet(Q(kRootOption))) target = {ScreensaverTarget::Kind::kRoot, 0, Long(kRootOption)};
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
  bool has_words = false;
  std::size_t start = 0;
  while (start < description.size()) {
    std::size_t end = description.find(' ', start);
    if (end == std::string::npos) end = description.size();
    const std::string_view word(description.data() + start, end - start);
    if (has_words && line.size() + 1 + word.size() > kHelpLineWidth) {
      help += line + "\n";
      line.assign(kHelpOptionColumn, ' ');
      has_words = false;
    }
    if (has_words) line += ' ';
    line += word;
    has_words = true;
    start = end + 1;
  }
  help += line + "\n";
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::optional<std::string>& xscreensaver_window) {
  QStringList list{Q(kProgram)};
  for (const std::string& argument : arguments) list << Q(argument);
  QCommandLineParser parser;
  AddOptions(parser);
  if (!parser.parse(list)) return Refused(ParseError(parser));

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
    return Refused("unexpected argument " + QuotedText(Utf8(extra.first())) + "; the program takes options only");
  }
  LocaleNumberFormat numbers = CommandLineNumbers();
  for (const NumberOption& option : kNumberOptions) {
    if (auto refusal = TakeNumbers(parser, option, numbers, result.start)) return Refused(*refusal);
  }
  TakeFlags(parser, result.start);
  result.platform = LastValue(parser, kPlatformOption);
  result.display = LastValue(parser, kDisplayOption);
  if (auto refusal = TakeScreensaverTarget(parser, xscreensaver_window, result.screensaver)) {
    return Refused(*refusal);
  }
  return result;
}

std::string HelpText() {
  LocaleNumberFormat numbers = CommandLineNumbers();
  std::string help = "Usage: " + std::string(kProgram) +
                     " [OPTION]...\n"
                     "Animates a two-level star field on the whole screen. The options set the\n"
                     "starting values; Refresh then offers them as its prompts' defaults.\n"
                     "\nStarting values:\n";
  for (const NumberOption& option : kNumberOptions) {
    std::string description = std::string(option.meaning) + ": " + AcceptedText(option.rule, numbers);
    if (const std::string rounding = RoundingText(option.rule); !rounding.empty()) description += ", " + rounding;
    description += " (default " + numbers.WriteNumber(option.default_value) + ")";
    AppendEntry(help, Long(option.name) + " " + std::string(option.value_name), description);
  }
  for (const FlagOption& option : kFlagOptions) {
    AppendEntry(help, Long(option.name) + ", " + Long("no-" + std::string(option.name)),
                std::string(option.meaning) + " (default " + (option.default_value ? "on" : "off") + ")");
  }
  help += "\nScreensaver mode:\n";
  AppendEntry(help, Long(kRootOption), "draw into the root window (the virtual root the screensaver daemon provides)");
  AppendEntry(help, Long(kWindowIdOption) + " ID", "draw into the X window ID (decimal or 0x-hex)");
  help += "\n";
  AppendEntry(help, "-h, --help", "show this help and exit");
  AppendEntry(help, "-v, --version", "show the version and exit");
  help += "\nNumbers are read in the C locale, with a point for decimals.\n";
  help += "Environment: " + std::string(kWindowEnvironment) +
          " (set by screensaver daemons) selects\n"
          "screensaver mode like --window-id.\n"
          "Exit status: 0 normal end, 1 no usable display (none could be opened or\n"
          "drawn on, or it was lost), 2 a refused option or value.\n";
  return help;
}

std::string VersionText() { return std::string(kProgram) + " " + HALVORA_VERSION + "\n"; }

}  // namespace halvora
