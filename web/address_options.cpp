#include "web/address_options.h"

#include "ui/logic/refusal_reason.h"
#include "ui/logic/setting_rules.h"
#include "ui/logic/settings_table.h"
#include "web/page_numbers.h"

namespace halvora {
namespace {

constexpr std::string_view kProgram = "halvora";
constexpr std::string_view kNegation = "no-";

std::string Refused(const std::string& line) { return std::string(kProgram) + ": " + line; }
std::string Long(std::string_view name) { return "--" + std::string(name); }

// The row named by `name`, and whether the name is its "no-" form.
const Setting* RowNamed(std::string_view name, bool& negated) {
  negated = false;
  if (const std::size_t index = SettingIndex(name); index < kSettingCount) return &kSettings[index];
  if (!name.starts_with(kNegation)) return nullptr;
  const std::size_t index = SettingIndex(name.substr(kNegation.size()));
  if (index == kSettingCount || !IsYesNo(kSettings[index])) return nullptr;
  negated = true;
  return &kSettings[index];
}

}  // namespace

std::optional<std::string> AddressOptions::Take(std::string_view name, std::string_view value) {
  bool negated = false;
  const Setting* setting = RowNamed(name, negated);
  if (setting == nullptr) {
    return Refused("unknown option " + QuotedText(name));
  }
  if (IsYesNo(*setting)) {
    if (!value.empty()) return Refused("unexpected value after " + QuotedText(Long(name)));
    start_.Give(setting->option, negated ? 0.0 : 1.0);
    return std::nullopt;
  }
  if (value.empty()) return Refused("missing value after " + QuotedText(Long(name)));
  PageNumbers numbers;
  const std::optional<double> given = numbers.ReadNumber(value);
  const Verdict verdict = Judge(*setting->rule, given);
  if (!verdict.value) return Refused(OptionRefusal(Long(setting->option), value, *setting->rule, numbers));
  start_.Give(setting->option, *given);
  return std::nullopt;
}

}  // namespace halvora
