#include "data/settings_documents.h"

#include <vector>

#include "ui/logic/c_numbers.h"
#include "ui/logic/setting_rules.h"
#include "ui/logic/settings_table.h"
#include "ui/logic/word_wrap.h"

namespace halvora {
namespace {

// The manual page's source lines keep within this many characters.
constexpr std::size_t kRoffLineWidth = 76;

std::string Capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

std::string Long(std::string_view option) { return "--" + std::string(option); }

// Splits `text` at the blanks that end a sentence (". ").
std::vector<std::string_view> Sentences(std::string_view text) {
  std::vector<std::string_view> sentences;
  for (std::size_t end = text.find(". "); end != std::string_view::npos; end = text.find(". ")) {
    sentences.push_back(text.substr(0, end + 1));
    text.remove_prefix(end + 2);
  }
  if (!text.empty()) sentences.push_back(text);
  return sentences;
}

std::string RoffEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '-') {
      escaped += "\\-";
    } else if (c == '\\') {
      escaped += "\\e";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// A source line, guarded when roff would take it for a request.
std::string RoffLine(const std::string& line) {
  if (!line.empty() && (line[0] == '.' || line[0] == '\'')) return "\\&" + line + "\n";
  return line + "\n";
}

// The entry's option line: ".BI \-\-interval " ms"" or ".BR \-\-x ", " \-\-no\-x".
std::string ManualOptionLine(const Setting& setting) {
  if (IsYesNo(setting)) {
    return ".BR " + RoffEscaped(Long(setting.option)) + " \", \" " +
           RoffEscaped(Long("no-" + std::string(setting.option))) + "\n";
  }
  return ".BI " + RoffEscaped(Long(setting.option)) + " \" " + RoffEscaped(Lowered(setting.value_name)) + "\"\n";
}

// "A number from 1 to 65535, rounded to a whole number, ...", "Any finite number."
std::string ManualRange(const NumberRule& rule) {
  CNumbers numbers;
  std::string range = Capitalised(AcceptedText(rule, numbers));
  if (const std::string rounding = RoundingText(rule); !rounding.empty()) range += ", " + rounding;
  return range + ".";
}

std::string ManualDefault(const Setting& setting) {
  const double value = DefaultValue(setting);
  if (IsYesNo(setting)) return "Default: " + std::string(value != 0.0 ? setting.words.yes : setting.words.no) + ".";
  return "Default: " + CNumbers().WriteNumber(value) + ".";
}

bool SharesEntry(const Setting& a, const Setting& b) {
  return a.manual == b.manual && IsYesNo(a) == IsYesNo(b) && a.rule == b.rule;
}

// A control's number: whole for a setting that rounds to whole numbers,
// otherwise always with a decimal point, which tells xscreensaver that the
// control moves in fractions.
std::string ControlNumber(const Setting& setting, double value) {
  std::string text = CNumbers().WriteNumber(value);
  const bool whole = setting.rule->rounding == Rounding::kWholeHalfEven;
  if (!whole && text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

std::string Attribute(std::string_view name, std::string_view value) {
  return std::string(name) + "=\"" + XmlAttribute(value) + "\"";
}

// The number control's lines; a slider names its ends on a line of their own.
std::string NumberControl(const Setting& setting) {
  const ScreensaverControl& control = setting.control;
  const bool slider = control.kind == ControlKind::kSlider;
  const std::string indent(10, ' ');
  // Started by appending: GCC 12 at -O2 takes a literal + std::string for
  // an overlapping copy and warns.
  std::string text = "  <number ";
  text += Attribute("id", setting.option) + " " + Attribute("type", slider ? "slider" : "spinbutton") + " " +
          Attribute("arg", Long(setting.option) + " %") + "\n" + indent + Attribute("_label", control.label);
  if (slider) {
    text += ' ';
    text +=
        Attribute("_low-label", control.low_label) + " " + Attribute("_high-label", control.high_label) + "\n" + indent;
  } else {
    text += " ";
  }
  return text + Attribute("low", ControlNumber(setting, control.low)) + " " +
         Attribute("high", ControlNumber(setting, control.high)) + " " +
         Attribute("default", ControlNumber(setting, DefaultValue(setting))) + "/>\n";
}

// A checkbox passes the option that turns its setting from the default.
std::string Checkbox(const Setting& setting) {
  const bool on_by_default = DefaultValue(setting) != 0.0;
  const std::string arg = on_by_default ? Attribute("arg-unset", Long("no-" + std::string(setting.option)))
                                        : Attribute("arg-set", Long(setting.option));
  return "  <boolean " + Attribute("id", setting.option) + " " + Attribute("_label", setting.control.label) + "\n" +
         std::string(11, ' ') + arg + "/>\n";
}

constexpr std::string_view kScreensaverHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "\n"
    "<screensaver name=\"halvora\" _label=\"Halvora\">\n"
    "\n"
    "  <command arg=\"--root\"/>\n"
    "\n";

constexpr std::string_view kScreensaverTail =
    "  <_description>\n"
    "A two-level star field. Fifty small stars in five groups flicker in and out\n"
    "at random; at each group's centre of mass a larger star of the group's colour\n"
    "is born, older ones decay, and while the dynamics are on they drift toward\n"
    "their group's centre.\n"
    "  </_description>\n"
    "</screensaver>\n";

}  // namespace

std::string RoffLines(std::string_view text, std::size_t width) {
  std::string lines;
  for (const std::string_view sentence : Sentences(text)) {
    for (const std::string& line : WrappedLines(sentence, width, RoffEscaped)) lines += RoffLine(line);
  }
  return lines;
}

std::string XmlAttribute(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string ManualPageSettingEntries() {
  std::string entries;
  for (std::size_t i = 0; i < kSettings.size(); ++i) {
    const Setting& setting = kSettings[i];
    const bool continues = i > 0 && SharesEntry(kSettings[i - 1], setting);
    entries += continues ? ".TQ\n" : ".TP\n";
    entries += ManualOptionLine(setting);
    if (i + 1 < kSettings.size() && SharesEntry(setting, kSettings[i + 1])) continue;
    entries += RoffLines(setting.manual, kRoffLineWidth);
    if (!IsYesNo(setting)) entries += RoffLines(ManualRange(*setting.rule), kRoffLineWidth);
    entries += RoffLines(ManualDefault(setting), kRoffLineWidth);
  }
  return entries;
}

std::string ScreensaverSettingsDescription() {
  std::string description(kScreensaverHead);
  for (const Setting& setting : kSettings) {
    if (!IsYesNo(setting)) description += NumberControl(setting) + "\n";
  }
  for (const Setting& setting : kSettings) {
    if (IsYesNo(setting)) description += Checkbox(setting) + "\n";
  }
  return description + std::string(kScreensaverTail);
}

}  // namespace halvora
