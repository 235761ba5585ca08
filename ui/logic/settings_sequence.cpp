#include "ui/logic/settings_sequence.h"

#include <array>
#include <utility>

#include "ui/logic/refusal_reason.h"

namespace halvora {
namespace {

constexpr std::string_view kIntervalPrompt = "Enter an Increment from 1 to 65535";
constexpr std::string_view kStartAtCentrePrompt = "Start L1 @ L0CM?";
constexpr std::string_view kDynamicsPrompt = "L0 -> L1 dynamics?";
constexpr std::string_view kDecayFactorPrompt = "DecayFactor";
constexpr std::string_view kMagnificationPrompt = "Magnification";
constexpr std::string_view kHideLevel0Prompt = "Hide L0 transients?";
constexpr std::array<std::string_view, kGroupCount> kCoefficientPrompts = {
    "Power law A", "Power law B", "Power law C", "Power law D", "Power law E"};

std::string FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

bool ReadsAsTrue(std::string_view answer) { return !answer.empty() && (answer[0] == 't' || answer[0] == 'T'); }

std::string YesNoPromptText(std::string_view question) {
  std::string text(question);
  text += "\r     True - t or word beginning with t";
  text += "\r     Cancel - click Cancel or leave a blank";
  text += "\r     False - anything else";
  return text;
}

std::string IntervalLabelText(std::string_view typed) {
  std::string text = kIntervalPrefix;
  text += typed;
  text += kIntervalSuffix;
  return text;
}

void SettingsSequence::Run() {
  if (!AskInterval()) return;
  if (!AskFlag(kStartAtCentrePrompt, field_.Params().L1_Start_At_L0_CM)) return;
  if (!AskFlag(kDynamicsPrompt, field_.Params().L0_to_L1_Dynamics)) return;
  if (!AskDecayFactor()) return;
  if (!AskMagnification()) return;
  if (!AskHideLevel0()) return;
  for (Group g : kAllGroups) {
    if (!AskCoefficient(g)) return;
  }
}

std::string SettingsSequence::Ask(std::string_view text, const std::string& default_answer, std::string refusal) {
  // Title and position are read afresh for every prompt: the date may have
  // changed while a prompt stood open, and a full-screen toggle changes H and W.
  PromptRequest request{std::string(text),
                        host_.TodayShortDate(),
                        default_answer,
                        kPromptLeftShareOfW * field_.W(),
                        kPromptTopShareOfH * field_.H(),
                        std::move(refusal)};
  return host_.Prompt(request);
}

std::optional<std::pair<std::string, double>> SettingsSequence::AskNumber(std::string_view text,
                                                                          const std::string& default_answer,
                                                                          const NumberRule& rule) {
  std::string refusal;
  for (;;) {
    std::string answer = Ask(text, default_answer, std::move(refusal));
    if (answer.empty()) return std::nullopt;
    const Verdict verdict = Judge(rule, host_.ReadNumber(answer));
    if (verdict.value) return std::pair{std::move(answer), *verdict.value};
    refusal = PromptRefusal(rule, verdict.refusal, answer, host_);
  }
}

bool SettingsSequence::AskInterval() {
  const auto accepted = AskNumber(kIntervalPrompt, host_.WriteNumber(host_.TickInterval()), kIntervalRule);
  if (!accepted) return false;
  host_.SetTickInterval(static_cast<int>(accepted->second));
  // The label shows the answer as typed, not the rounded interval.
  host_.SetIntervalLabel(IntervalLabelText(accepted->first));
  return true;
}

bool SettingsSequence::AskFlag(std::string_view question, bool& flag) {
  const std::string answer = Ask(YesNoPromptText(question), FlagText(flag));
  if (answer.empty()) return false;
  flag = ReadsAsTrue(answer);
  return true;
}

bool SettingsSequence::AskDecayFactor() {
  std::int16_t& decay = field_.Params().L1_DecayFactor;
  const auto accepted = AskNumber(kDecayFactorPrompt, host_.WriteNumber(decay), kDecayFactorRule);
  if (!accepted) return false;
  decay = static_cast<std::int16_t>(accepted->second);
  return true;
}

bool SettingsSequence::AskMagnification() {
  float& mag0 = field_.Params().Mag0;
  const auto accepted = AskNumber(kMagnificationPrompt, WriteSingle(host_, mag0), kMagnificationRule);
  if (!accepted) return false;
  mag0 = static_cast<float>(accepted->second);
  return true;
}

bool SettingsSequence::AskHideLevel0() {
  if (!AskFlag(kHideLevel0Prompt, field_.Params().L0_Hidden)) return false;
  field_.ApplyLevel0Color();
  host_.Level0ColorsChanged();
  return true;
}

bool SettingsSequence::AskCoefficient(Group g) {
  Coefficient& coefficient = field_.GroupOf(g).coefficient;
  const std::string default_answer =
      coefficient.Typed() ? *coefficient.Typed() : host_.WriteNumber(coefficient.Number());
  const auto accepted =
      AskNumber(kCoefficientPrompts[static_cast<std::size_t>(GroupIndex(g))], default_answer, kCoefficientRule);
  if (!accepted) return false;
  coefficient = Coefficient::FromText(accepted->first, accepted->second);
  return true;
}

}  // namespace halvora
