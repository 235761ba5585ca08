// A settings host that answers the prompts from a script and records what
// each prompt showed and what the field held at that moment.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/star_field.h"
#include "tests/ui/logic/decimal_mark_format.h"
#include "ui/logic/settings_host.h"

namespace halvora::testing {

// An answer that accepts whatever default the prompt offers.
inline const std::string kAcceptDefault = "\x01<default>";

struct ShownPrompt {
  PromptRequest request;
  Parameters params_at_prompt;  // what a tick running behind the prompt would see
  int interval_at_prompt;
};

class ScriptedSettingsHost : public SettingsHost {
 public:
  ScriptedSettingsHost(StarField& field, std::vector<std::string> answers)
      : field_(field), answers_(std::move(answers)) {}

  std::string Prompt(const PromptRequest& request) override {
    shown.push_back({request, field_.Params(), interval});
    if (on_prompt) on_prompt(shown.size());
    if (next_ >= answers_.size()) return {};
    const std::string& answer = answers_[next_++];
    return answer == kAcceptDefault ? request.default_answer : answer;
  }

  std::string TodayShortDate() override { return dates.empty() ? "13/12/2026" : dates[date_reads++ % dates.size()]; }

  // Reads like an English locale: '.' as the decimal point, blanks around allowed.
  std::optional<double> ReadNumber(std::string_view text) override { return numbers_.ReadNumber(text); }
  std::string WriteNumber(double value) override { return numbers_.WriteNumber(value); }
  std::string DecimalPoint() override { return numbers_.DecimalPoint(); }

  int TickInterval() override { return interval; }
  void SetTickInterval(int milliseconds) override { interval = milliseconds; }
  void SetIntervalLabel(std::string_view text) override { label = text; }
  void Level0ColorsChanged() override { ++recolours; }

  int interval = 100;
  std::string label = "Interval  =  100  ms";
  int recolours = 0;
  std::vector<std::string> dates;
  std::size_t date_reads = 0;
  std::vector<ShownPrompt> shown;
  std::function<void(std::size_t prompt_number)> on_prompt;

 private:
  DecimalMarkFormat numbers_{'.'};
  StarField& field_;
  std::vector<std::string> answers_;
  std::size_t next_ = 0;
};

}  // namespace halvora::testing
