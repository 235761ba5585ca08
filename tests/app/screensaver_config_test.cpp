// xscreensaver's settings description, read from the file itself: every
// value its controls can put on the command line (each number control's
// minimum, default and maximum, each checkbox either way) is accepted by the
// program's parser, the defaults it shows are the program's own, and every
// setting has a control.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <variant>
#include <vector>

#include <QFile>
#include <QXmlStreamReader>

#include "app/command_line.h"
#include "sim/star_field.h"
#include "ui/logic/settings_table.h"
#include "ui/logic/starting_values.h"
#include "ui/logic/tick_schedule.h"

namespace halvora {
namespace {

// One control of the file: a number (slider or spin button) or a checkbox.
struct Control {
  bool is_number = false;
  std::string id;
  std::string arg;  // a number's, with "%" for the value
  std::string low, high, default_value;
  std::string arg_set, arg_unset;  // a checkbox's
};

struct Description {
  std::string command_arg;
  std::vector<Control> controls;
};

std::string Attribute(const QXmlStreamReader& xml, const char* name) {
  return xml.attributes().value(QLatin1String(name)).toString().toStdString();
}

Description ReadDescription() {
  QFile file(QStringLiteral(HALVORA_XSCREENSAVER_CONFIG));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << HALVORA_XSCREENSAVER_CONFIG;
  Description description;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == QLatin1String("command")) description.command_arg = Attribute(xml, "arg");
    if (name == QLatin1String("number")) {
      description.controls.push_back({true, Attribute(xml, "id"), Attribute(xml, "arg"), Attribute(xml, "low"),
                                      Attribute(xml, "high"), Attribute(xml, "default"), "", ""});
    }
    if (name == QLatin1String("boolean")) {
      description.controls.push_back(
          {false, Attribute(xml, "id"), "", "", "", "", Attribute(xml, "arg-set"), Attribute(xml, "arg-unset")});
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return description;
}

// The words of `arg`, its "%" replaced by `value`, after the file's command.
std::vector<std::string> Words(const std::string& command_arg, std::string arg, const std::string& value) {
  if (const auto percent = arg.find('%'); percent != std::string::npos) arg.replace(percent, 1, value);
  std::vector<std::string> words = {command_arg};
  std::string word;
  for (const char c : arg + ' ') {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

CommandLine Parse(const std::vector<std::string>& words) { return ParseCommandLine(words, std::nullopt); }

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += word + ' ';
  return text;
}

// The parameters and interval a start with these values runs with.
struct Effect {
  Parameters params;
  std::array<double, kGroupCount> coefficients{};
  double interval_ms = kDefaultTickIntervalMs;
};

Effect EffectOf(const StartingValues& start) {
  StarField field;
  field.ResetToDefaults();
  ApplyStartingParameters(start, field);
  Effect effect{field.Params(), {}, start.IntervalShown()};
  for (int g = 0; g < kGroupCount; ++g) {
    effect.coefficients[static_cast<std::size_t>(g)] = field.GroupOf(static_cast<Group>(g)).coefficient.Number();
  }
  return effect;
}

bool operator==(const Effect& a, const Effect& b) {
  return a.interval_ms == b.interval_ms && a.params == b.params && a.coefficients == b.coefficients;
}

TEST(ScreensaverConfig, TheDaemonStartsTheProgramInScreensaverMode) {
  const Description description = ReadDescription();
  const CommandLine command = Parse({description.command_arg});
  EXPECT_EQ(command.outcome, CommandLine::Outcome::kRun);
  ASSERT_TRUE(std::holds_alternative<ScreensaverMode>(command.mode));
  EXPECT_EQ(std::get<ScreensaverMode>(command.mode).target.kind, ScreensaverTarget::Kind::kRoot);
}

TEST(ScreensaverConfig, EveryValueAControlCanPassIsAccepted) {
  const Description description = ReadDescription();
  ASSERT_FALSE(description.controls.empty());
  for (const Control& control : description.controls) {
    std::vector<std::vector<std::string>> command_lines;
    if (control.is_number) {
      for (const std::string& value : {control.low, control.default_value, control.high}) {
        ASSERT_FALSE(value.empty()) << control.id << " lacks a bound or its default";
        command_lines.push_back(Words(description.command_arg, control.arg, value));
      }
    } else {
      ASSERT_FALSE(control.arg_set.empty() && control.arg_unset.empty()) << control.id << " passes nothing";
      for (const std::string& arg : {control.arg_set, control.arg_unset}) {
        if (!arg.empty()) command_lines.push_back(Words(description.command_arg, arg, ""));
      }
    }
    for (const auto& words : command_lines) {
      const CommandLine command = Parse(words);
      EXPECT_EQ(command.outcome, CommandLine::Outcome::kRun) << Joined(words) << ": " << command.output;
    }
  }
}

// A number control at its default, or a checkbox in the state that passes
// nothing, starts the program as it starts with no options at all; the other
// state of a checkbox does not.
TEST(ScreensaverConfig, EachControlsDefaultIsTheProgramsOwn) {
  const Description description = ReadDescription();
  const Effect defaults = EffectOf(Parse({description.command_arg}).start);
  for (const Control& control : description.controls) {
    if (control.is_number) {
      const auto words = Words(description.command_arg, control.arg, control.default_value);
      EXPECT_TRUE(EffectOf(Parse(words).start) == defaults) << Joined(words);
    } else {
      for (const std::string& arg : {control.arg_set, control.arg_unset}) {
        if (arg.empty()) continue;
        const auto words = Words(description.command_arg, arg, "");
        EXPECT_FALSE(EffectOf(Parse(words).start) == defaults) << Joined(words) << " is the default already";
      }
    }
  }
}

TEST(ScreensaverConfig, EverySettingHasAControl) {
  const Description description = ReadDescription();
  std::vector<std::string> words = {description.command_arg};
  for (const Control& control : description.controls) {
    const auto more = control.is_number
                          ? Words("", control.arg, control.high)
                          : Words("", control.arg_unset.empty() ? control.arg_set : control.arg_unset, "");
    words.insert(words.end(), more.begin() + 1, more.end());
  }
  const StartingValues start = Parse(words).start;
  for (const Setting& setting : kSettings) EXPECT_TRUE(IsGiven(setting, start)) << "--" << setting.option;
}

}  // namespace
}  // namespace halvora
