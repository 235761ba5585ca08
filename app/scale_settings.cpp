/*
 * Checks Qt's scale environment variables before the application is made, unsetting each whose
 * value fails its check and returning one warning line per variable dropped, empty when none is.
 * Each value is trimmed of spaces and tabs, read whole in the C locale's form with from_chars, and
 * held to the minimum and maximum constants for its kind; a blank value is left alone.
 */
#include "app/scale_settings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "ui/logic/refusal_reason.h"

namespace halvora {
namespace {

constexpr std::string_view kScaleFactor = "QT_SCALE_FACTOR";
constexpr std::string_view kScreenScaleFactors = "QT_SCREEN_SCALE_FACTORS";
constexpr std::string_view kFontDpi = "QT_FONT_DPI";
constexpr std::array<std::string_view, 3> kScaleVariables{kScaleFactor, kScreenScaleFactors, kFontDpi};

// Only spaces and tabs count as blank, and all-blank text gives an empty view, so " 2\t" reads as
// "2".
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The whole text as one number in the C locale's form, nothing otherwise.
template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
  text = Trimmed(text);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character it cannot use, so the end check refuses text such as
  // "2x" or "+2" rather than taking its leading number.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

bool UsableFactor(std::string_view text) {
  const auto factor = WholeNumber<double>(text);
  return factor && std::isfinite(*factor) && *factor >= kMinScaleFactor && *factor <= kMaxScaleFactor;
}

// "2" or "name=2" entries, each for one screen, separated by semicolons.
bool UsableScreenFactors(std::string_view list) {
  while (!list.empty()) {
    const auto end = list.find(';');
    std::string_view entry = list.substr(0, end);
    // The factor is whatever follows the last '=', so "a=b=2" is judged as "2".
    if (const auto equals = entry.rfind('='); equals != std::string_view::npos) entry.remove_prefix(equals + 1);
    // Entries blank after trimming are skipped: "2;;1.5;" passes, while "a=2;b=x" fails at "x".
    if (!Trimmed(list.substr(0, end)).empty() && !UsableFactor(entry)) return false;
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return true;
}

bool UsableFontDpi(std::string_view text) {
  const auto dpi = WholeNumber<int>(text);
  return dpi && *dpi >= kMinFontDpi && *dpi <= kMaxFontDpi;
}

std::string Accepted(std::string_view name) {
  if (name == kFontDpi) {
    return "a whole number from " + std::to_string(kMinFontDpi) + " to " + std::to_string(kMaxFontDpi);
  }
  return "a number from 0.25 to 8";
}

}  // namespace

bool UsableScaleSetting(std::string_view name, std::string_view value) {
  if (Trimmed(value).empty()) return true;
  if (name == kScaleFactor) return UsableFactor(value);
  if (name == kScreenScaleFactors) return UsableScreenFactors(value);
  if (name == kFontDpi) return UsableFontDpi(value);
  return true;
}

std::string DropUnusableScaleSettings() {
  std::string warnings;
  for (const std::string_view name : kScaleVariables) {
    const std::string variable(name);
    const char* value = std::getenv(variable.c_str());
    if (value == nullptr || UsableScaleSetting(name, value)) continue;
    warnings +=
        "halvora: ignoring " + variable + "=" + QuotedText(value) + ": the scale must be " + Accepted(name) + "\n";
    // Qt reads these variables when the application is made, so they must be removed before then
    // for the toolkit never to see the value.
    unsetenv(variable.c_str());
  }
  return warnings;
}

}  // namespace halvora
