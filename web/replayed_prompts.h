// The Refresh prompts in a page, whose script cannot block until a prompt
// is answered: the settings sequence (settings_sequence.h) runs as it is,
// from its first prompt, once for every answer, and the answers given so
// far are replayed to it in order. The first prompt with no answer yet is
// kept to show, and the run ends there as after Cancel.
//
// Replaying is safe because every answer's effect is a plain assignment of
// the value it names (a parameter, a coefficient, the level-0 colour): a
// second run stores what the first stored. Only the effects that reach the
// page (the tick interval, whose timer restarts, the label, the redraw)
// are passed on for the newest answer alone, so each takes place once, as
// on the desktop. Plain C++.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/star_field.h"
#include "ui/logic/settings_host.h"
#include "web/page_numbers.h"

namespace halvora {

// What the prompts change on the page besides the model.
class PromptEffects {
 public:
  virtual int TickInterval() = 0;
  virtual void SetTickInterval(int milliseconds) = 0;
  virtual void SetIntervalLabel(std::string_view text) = 0;
  virtual void Level0ColorsChanged() = 0;
  virtual std::string TodayShortDate() = 0;

 protected:
  ~PromptEffects() = default;
};

class ReplayedPrompts final : private SettingsHost {
 public:
  ReplayedPrompts(StarField& field, PromptEffects& effects) : field_(field), effects_(effects) {}

  // Starts the walk afresh; whether a prompt waits (the first always does).
  bool Start();
  // The waiting prompt's answer: OK with the typed text, or Cancel as the
  // empty text, which ends the walk. Whether a prompt waits next.
  bool Answer(std::string_view answer);
  // The prompt to show; nothing once the walk has ended.
  const std::optional<PromptRequest>& Waiting() const { return waiting_; }

 private:
  void Replay();
  bool Fresh() const { return next_ == answers_.size(); }

  std::string Prompt(const PromptRequest& request) override;
  std::string TodayShortDate() override { return effects_.TodayShortDate(); }
  int TickInterval() override { return effects_.TickInterval(); }
  void SetTickInterval(int milliseconds) override;
  void SetIntervalLabel(std::string_view text) override;
  void Level0ColorsChanged() override;
  std::optional<double> ReadNumber(std::string_view text) override { return numbers_.ReadNumber(text); }
  std::string WriteNumber(double value) override { return numbers_.WriteNumber(value); }
  std::string DecimalPoint() override { return numbers_.DecimalPoint(); }

  StarField& field_;
  PromptEffects& effects_;
  PageNumbers numbers_;
  std::vector<std::string> answers_;
  std::size_t next_ = 0;  // the answer the running replay hands out next
  std::optional<PromptRequest> waiting_;
};

}  // namespace halvora
