// The settings prompts that the Refresh button runs: one per row of the
// settings table (settings_table.h), in the table's order.
//
// Each prompt offers the current value as its default; an accepted answer
// takes effect at once, before the next prompt opens; an empty answer
// (Cancel) ends the sequence quietly, leaving every earlier answer in force.
// An answer that its setting's acceptance rule (setting_rules.h) refuses is
// not used: the same prompt comes again, its text and its default (the
// unchanged current value) as before, with one short line that says why.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "sim/star_field.h"
#include "ui/logic/setting_rules.h"
#include "ui/logic/settings_host.h"
#include "ui/logic/settings_table.h"

namespace halvora {

// Where the prompts open, as shares of the field extent.
inline constexpr double kPromptLeftShareOfW = 0.65;
inline constexpr double kPromptTopShareOfH = 0.7;

// The interval label's text around the number.
inline constexpr char kIntervalPrefix[] = "Interval  =  ";
inline constexpr char kIntervalSuffix[] = "  ms";

// The yes/no reading: a first character of "t" or "T" means true, any other
// non-empty answer false (a leading blank included).
bool ReadsAsTrue(std::string_view answer);
// The prompt text of a yes/no question: four lines joined by lone carriage returns.
std::string YesNoPromptText(std::string_view question);
// The text the row's prompt shows.
std::string PromptText(const Setting& setting);
// "Interval  =  <number as typed or written>  ms", the interval label's text.
std::string IntervalLabelText(std::string_view typed);

class SettingsSequence {
 public:
  SettingsSequence(StarField& field, SettingsHost& host) : field_(field), host_(host) {}

  // Runs the prompts from the first; returns when the last is answered or
  // an answer is empty.
  void Run();

 private:
  // Asks for one setting; false when the answer was empty.
  bool AskSetting(const Setting& setting);
  bool AskValue(const Setting& setting, const TickIntervalPlace& place);
  bool AskValue(const Setting& setting, const ParameterPlace<bool>& place);
  template <typename Number>
  bool AskValue(const Setting& setting, const ParameterPlace<Number>& place);
  bool AskValue(const Setting& setting, const CoefficientPlace& place);

  // Shows the prompt until the answer is empty (nothing) or the row's rule
  // accepts it: the answer as typed and the value the rule made of it.
  std::optional<std::pair<std::string, double>> AskNumber(const Setting& setting, const std::string& default_answer);
  std::string Ask(std::string_view text, const std::string& default_answer, std::string refusal = {});

  StarField& field_;
  SettingsHost& host_;
};

}  // namespace halvora
