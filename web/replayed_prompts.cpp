/*
 * Reruns the settings sequence from its start after every answer, with Prompt handing back the
 * stored answers in order until they run out. The first unanswered prompt is kept as waiting. Page
 * effects pass through only once every stored answer is used.
 */
#include "web/replayed_prompts.h"

#include "ui/logic/settings_sequence.h"

namespace halvora {

bool ReplayedPrompts::Start() {
  answers_.clear();
  Replay();
  return waiting_.has_value();
}

bool ReplayedPrompts::Answer(std::string_view answer) {
  if (!waiting_) return false;
  if (answer.empty()) {
    // Cancel: the sequence ends quietly, every earlier answer in force.
    answers_.clear();
    waiting_.reset();
    return false;
  }
  answers_.emplace_back(answer);
  Replay();
  return waiting_.has_value();
}

void ReplayedPrompts::Replay() {
  next_ = 0;
  waiting_.reset();
  SettingsSequence(field_, *this).Run();
  // A run with no waiting prompt has finished, so the stored answers are dropped.
  if (!waiting_) answers_.clear();
}

std::string ReplayedPrompts::Prompt(const PromptRequest& request) {
  if (next_ < answers_.size()) return answers_[next_++];
  // The empty reply ends this run as Cancel would.
  waiting_ = request;
  return {};
}

void ReplayedPrompts::SetTickInterval(int milliseconds) {
  // Fresh holds only after the newest answer is handed out.
  if (Fresh()) effects_.SetTickInterval(milliseconds);
}

void ReplayedPrompts::SetIntervalLabel(std::string_view text) {
  if (Fresh()) effects_.SetIntervalLabel(text);
}

void ReplayedPrompts::Level0ColorsChanged() {
  if (Fresh()) effects_.Level0ColorsChanged();
}

}  // namespace halvora
