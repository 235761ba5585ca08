#include "ui/logic/settings_sequence.h"

#include <utility>

#include "ui/logic/refusal_reason.h"

namespace halvora {
namespace {

std::string FlagText(bool flag) { return flag ? "True" : "False"; }

// A stored number written as a prompt offers it: a single by its shortest
// decimal, so that it reads back as the very same single.
std::string Offered(NumberFormat& format, std::int16_t value) { return format.WriteNumber(value); }
std::string Offered(NumberFormat& format, float value) { return WriteSingle(format, value); }

}  // namespace

bool ReadsAsTrue(std::string_view answer) { return !answer.empty() && (answer[0] == 't' || answer[0] == 'T'); }

std::string YesNoPromptText(std::string_view question) {
  std::string text(question);
  text += "\r     True - t or word beginning with t";
  text += "\r     Cancel - click Cancel or leave a blank";
  text += "\r     False - anything else";
  return text;
}

std::string PromptText(const Setting& setting) {
  return IsYesNo(setting) ? YesNoPromptText(setting.prompt) : std::string(setting.prompt);
}

std::string IntervalLabelText(std::string_view typed) {
  std::string text = kIntervalPrefix;
  text += typed;
  text += kIntervalSuffix;
  return text;
}

void SettingsSequence::Run() {
  for (const Setting& setting : kSettings) {
    if (!AskSetting(setting)) return;
  }
}

bool SettingsSequence::AskSetting(const Setting& setting) {
  const bool answered = std::visit([&](const auto& place) { return AskValue(setting, place); }, setting.place);
  if (answered && setting.after == AfterAnswer::kRecolourLevel0) {
    field_.ApplyLevel0Color();
    host_.Level0ColorsChanged();
  }
  return answered;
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

std::optional<std::pair<std::string, double>> SettingsSequence::AskNumber(const Setting& setting,
                                                                          const std::string& default_answer) {
  std::string refusal;
  for (;;) {
    std::string answer = Ask(setting.prompt, default_answer, std::move(refusal));
    if (answer.empty()) return std::nullopt;
    const Verdict verdict = Judge(*setting.rule, host_.ReadNumber(answer));
    if (verdict.value) return std::pair{std::move(answer), *verdict.value};
    refusal = PromptRefusal(*setting.rule, verdict.refusal, answer, host_);
  }
}

bool SettingsSequence::AskValue(const Setting& setting, const TickIntervalPlace&) {
  const auto accepted = AskNumber(setting, host_.WriteNumber(host_.TickInterval()));
  if (!accepted) return false;
  host_.SetTickInterval(static_cast<int>(accepted->second));
  // The label shows the answer as typed, not the rounded interval.
  host_.SetIntervalLabel(IntervalLabelText(accepted->first));
  return true;
}

bool SettingsSequence::AskValue(const Setting& setting, const ParameterPlace<bool>& place) {
  bool& flag = field_.Params().*place.parameter;
  const std::string answer = Ask(PromptText(setting), FlagText(flag));
  if (answer.empty()) return false;
  flag = ReadsAsTrue(answer);
  return true;
}

template <typename Number>
bool SettingsSequence::AskValue(const Setting& setting, const ParameterPlace<Number>& place) {
  Number& stored = field_.Params().*place.parameter;
  const auto accepted = AskNumber(setting, Offered(host_, stored));
  if (!accepted) return false;
  // The rule has rounded the value to one the type holds exactly.
  stored = static_cast<Number>(accepted->second);
  return true;
}

bool SettingsSequence::AskValue(const Setting& setting, const CoefficientPlace& place) {
  Coefficient& coefficient = field_.GroupOf(place.group).coefficient;
  const std::string default_answer =
      coefficient.Typed() ? *coefficient.Typed() : host_.WriteNumber(coefficient.Number());
  const auto accepted = AskNumber(setting, default_answer);
  if (!accepted) return false;
  coefficient = Coefficient::FromText(accepted->first, accepted->second);
  return true;
}

}  // namespace halvora
