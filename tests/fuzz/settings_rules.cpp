#include "tests/fuzz/settings_rules.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/fuzz_check.h"
#include "tests/ui/logic/scripted_settings_host.h"

namespace halvora::fuzzing {
namespace {

constexpr int kPromptCount = 11;
constexpr int kFirstCoefficientPrompt = 6;

constexpr std::array<std::string_view, kPromptCount> kPromptTexts = {
    "Enter an Increment from 1 to 65535",
    "Start L1 @ L0CM?\r     True - t or word beginning with t\r     Cancel - click Cancel or leave a blank\r"
    "     False - anything else",
    "L0 -> L1 dynamics?\r     True - t or word beginning with t\r     Cancel - click Cancel or leave a blank\r"
    "     False - anything else",
    "DecayFactor",
    "Magnification",
    "Hide L0 transients?\r     True - t or word beginning with t\r     Cancel - click Cancel or leave a blank\r"
    "     False - anything else",
    "Power law A",
    "Power law B",
    "Power law C",
    "Power law D",
    "Power law E",
};

bool MeansTrue(const std::string& answer) { return std::tolower(static_cast<unsigned char>(answer[0])) == 't'; }

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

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
    for (int index = 0; index < kPromptCount;) {
      FUZZ_CHECK(prompts_ < shown_.size());
      const ShownStep& step = shown_[prompts_++];
      CheckPrompt(index, step);
      CheckRefusalLine(step.request.refusal, refused);
      const std::string answer = NextAnswer(step);
      if (answer.empty()) return;
      refused = !Accept(index, answer);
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

  Coefficient& CoefficientOf(int index) {
    return state_.coefficients[static_cast<std::size_t>(index - kFirstCoefficientPrompt)];
  }

  // The prompt's text, the state it sees and its default, which must read
  // back as exactly the value in force.
  void CheckPrompt(int index, const ShownStep& step) {
    FUZZ_CHECK(step.request.text == kPromptTexts[static_cast<std::size_t>(index)]);
    FUZZ_CHECK(SameSettings(step.state, state_));
    const std::string& offered = step.request.default_answer;
    const Parameters& params = state_.params;
    switch (index) {
      case 0: FUZZ_CHECK(offered == std::to_string(state_.interval)); return;
      case 1: FUZZ_CHECK(offered == FlagText(params.L1_Start_At_L0_CM)); return;
      case 2: FUZZ_CHECK(offered == FlagText(params.L0_to_L1_Dynamics)); return;
      case 3: {
        const auto number = reader_.ReadNumber(offered);
        FUZZ_CHECK(number && *number == params.L1_DecayFactor);
        return;
      }
      case 4: {
        const auto number = reader_.ReadNumber(offered);
        FUZZ_CHECK(number && SameBits(static_cast<float>(*number), params.Mag0));
        return;
      }
      case 5: FUZZ_CHECK(offered == FlagText(params.L0_Hidden)); return;
      default: {
        const Coefficient& coefficient = CoefficientOf(index);
        if (coefficient.Typed()) {
          FUZZ_CHECK(offered == *coefficient.Typed());
        } else {
          const auto number = reader_.ReadNumber(offered);
          FUZZ_CHECK(number && SameBits(*number, coefficient.Number()));
        }
      }
    }
  }

  // A prompt says why only when it comes again after a refusal, in one short
  // printable line.
  static void CheckRefusalLine(const std::string& line, bool after_refusal) {
    FUZZ_CHECK(line.empty() != after_refusal);
    FUZZ_CHECK(line.size() <= kLongestRefusalLine);
    for (const char c : line) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
  }

  // Applies a non-empty answer; false when it is refused. Whole numbers
  // round half to even, as nearbyint does in the default rounding mode.
  bool Accept(int index, const std::string& answer) {
    Parameters& params = state_.params;
    if (index == 1 || index == 2 || index == 5) {
      bool& flag = index == 1 ? params.L1_Start_At_L0_CM : index == 2 ? params.L0_to_L1_Dynamics : params.L0_Hidden;
      flag = MeansTrue(answer);
      if (index == 5) ++state_.recolours;
      return true;
    }
    const auto number = reader_.ReadNumber(answer);
    if (!number) return false;
    switch (index) {
      case 0:
        if (*number < 1.0 || *number > 65535.0) return false;
        state_.interval = static_cast<int>(std::nearbyint(*number));
        state_.label = "Interval  =  " + answer + "  ms";
        return true;
      case 3: {
        const double rounded = std::nearbyint(*number);
        if (rounded < INT16_MIN || rounded > INT16_MAX) return false;
        params.L1_DecayFactor = static_cast<std::int16_t>(rounded);
        return true;
      }
      case 4: {
        const auto single = static_cast<float>(*number);
        if (!std::isfinite(single)) return false;
        params.Mag0 = single;
        return true;
      }
      default:
        CoefficientOf(index) = Coefficient::FromText(answer, *number);
        return true;
    }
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
