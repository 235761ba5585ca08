#include "tests/fuzz/settings_rules.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

#include "tests/fuzz/fuzz_check.h"
#include "tests/ui/logic/scripted_settings_host.h"
#include "ui/logic/setting_rules.h"
#include "ui/logic/settings_sequence.h"
#include "ui/logic/settings_table.h"

namespace halvora::fuzzing {
namespace {

bool MeansTrue(const std::string& answer) { return std::tolower(static_cast<unsigned char>(answer[0])) == 't'; }

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

// Whether a number read from an offered default is exactly the value stored.
bool ReadsBackAs(double number, std::int16_t stored) { return number == stored; }
bool ReadsBackAs(double number, float stored) { return SameBits(static_cast<float>(number), stored); }

// A quoted answer of 40 characters, each up to four bytes escaped as \xHH,
// and the words around it.
constexpr std::size_t kLongestRefusalLine = 4 * 4 * 40 + 80;

class RuleWalker {
 public:
  RuleWalker(const std::vector<std::string>& answers, const SettingsState& start, const std::vector<ShownStep>& shown,
             SettingsHost& reader)
      : answers_(answers), shown_(shown), reader_(reader), state_(start) {}

  // One run of the sequence, from the first prompt.
  void Run() {
    bool refused = false;
    for (std::size_t index = 0; index < kSettings.size();) {
      FUZZ_CHECK(prompts_ < shown_.size());
      const ShownStep& step = shown_[prompts_++];
      const Setting& setting = kSettings[index];
      CheckPrompt(setting, step);
      CheckRefusalLine(step.request.refusal, refused);
      const std::string answer = NextAnswer(step);
      if (answer.empty()) return;
      refused = !Accept(setting, answer);
      if (!refused) ++index;
    }
  }

  bool AnswersLeft() const { return next_answer_ < answers_.size(); }
  std::size_t Prompts() const { return prompts_; }
  const SettingsState& State() const { return state_; }

 private:
  std::string NextAnswer(const ShownStep& step) {
    if (next_answer_ == answers_.size()) return {};
    const std::string& answer = answers_[next_answer_++];
    return answer == testing::kAcceptDefault ? step.request.default_answer : answer;
  }

  Coefficient& CoefficientOf(const CoefficientPlace& place) {
    return state_.coefficients[static_cast<std::size_t>(GroupIndex(place.group))];
  }

  // The prompt's text, the state it sees and its default, which must read
  // back as exactly the value in force.
  void CheckPrompt(const Setting& setting, const ShownStep& step) {
    FUZZ_CHECK(step.request.text == PromptText(setting));
    FUZZ_CHECK(SameSettings(step.state, state_));
    const std::string& offered = step.request.default_answer;
    std::visit(
        Overloaded{
            [&](const TickIntervalPlace&) { FUZZ_CHECK(offered == std::to_string(state_.interval)); },
            [&](const ParameterPlace<bool>& place) { FUZZ_CHECK(offered == FlagText(state_.params.*place.parameter)); },
            [&](const auto& place) {
              const auto number = reader_.ReadNumber(offered);
              FUZZ_CHECK(number && ReadsBackAs(*number, state_.params.*place.parameter));
            },
            [&](const CoefficientPlace& place) {
              const Coefficient& coefficient = CoefficientOf(place);
              if (coefficient.Typed()) {
                FUZZ_CHECK(offered == *coefficient.Typed());
              } else {
                const auto number = reader_.ReadNumber(offered);
                FUZZ_CHECK(number && SameBits(*number, coefficient.Number()));
              }
            },
        },
        setting.place);
  }

  // A prompt says why only when it comes again after a refusal, in one short
  // printable line.
  static void CheckRefusalLine(const std::string& line, bool after_refusal) {
    FUZZ_CHECK(line.empty() != after_refusal);
    FUZZ_CHECK(line.size() <= kLongestRefusalLine);
    for (const char c : line) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
  }

  // Applies a non-empty answer; false when it is refused. A number is
  // judged by the row's rule, which also rounds it to what is stored.
  bool Accept(const Setting& setting, const std::string& answer) {
    if (const auto* place = std::get_if<ParameterPlace<bool>>(&setting.place)) {
      state_.params.*place->parameter = MeansTrue(answer);
      if (setting.after == AfterAnswer::kRecolourLevel0) ++state_.recolours;
      return true;
    }
    const auto number = reader_.ReadNumber(answer);
    const Verdict verdict = Judge(*setting.rule, number);
    if (!verdict.value) return false;
    const double value = *verdict.value;
    std::visit(
        Overloaded{
            [&](const TickIntervalPlace&) {
              state_.interval = static_cast<int>(value);
              state_.label = "Interval  =  " + answer + "  ms";
            },
            [&](const ParameterPlace<bool>&) {},
            [&](const auto& place) {
              using Stored = std::remove_reference_t<decltype(state_.params.*place.parameter)>;
              state_.params.*place.parameter = static_cast<Stored>(value);
            },
            [&](const CoefficientPlace& place) { CoefficientOf(place) = Coefficient::FromText(answer, *number); },
        },
        setting.place);
    return true;
  }

  const std::vector<std::string>& answers_;
  const std::vector<ShownStep>& shown_;
  SettingsHost& reader_;
  SettingsState state_;
  std::size_t next_answer_ = 0;
  std::size_t prompts_ = 0;
};

}  // namespace

void CheckAgainstRules(const std::vector<std::string>& answers, const SettingsState& start,
                       const std::vector<ShownStep>& shown, const SettingsState& end, SettingsHost& reader) {
  RuleWalker walker(answers, start, shown, reader);
  do {
    walker.Run();
  } while (walker.AnswersLeft());
  FUZZ_CHECK(walker.Prompts() == shown.size());
  FUZZ_CHECK(SameSettings(walker.State(), end));
}

}  // namespace halvora::fuzzing
