#include "ui/window/settings_dialog_host.h"

#include <QLabel>
#include <QString>

#include "ui/toolkit/clock_timer.h"
#include "ui/toolkit/short_date.h"
#include "ui/toolkit/text_prompt.h"
#include "ui/toolkit/utf8_text.h"
#include "ui/window/star_frame.h"

namespace halvora {

std::string SettingsDialogHost::Prompt(const PromptRequest& request) {
  const TextPrompt prompt{FromUtf8(request.text), FromUtf8(request.title), FromUtf8(request.default_answer),
                          request.left_twips,     request.top_twips,       FromUtf8(request.refusal)};
  return ToUtf8(ShowTextPrompt(&window_.owner, prompt, window_.twips));
}

std::string SettingsDialogHost::TodayShortDate() { return ToUtf8(halvora::TodayShortDate()); }

std::optional<double> SettingsDialogHost::ReadNumber(std::string_view text) { return numbers_.ReadNumber(text); }

std::string SettingsDialogHost::WriteNumber(double value) { return numbers_.WriteNumber(value); }

std::string SettingsDialogHost::DecimalPoint() { return numbers_.DecimalPoint(); }

int SettingsDialogHost::TickInterval() { return window_.timer.Interval(); }

void SettingsDialogHost::SetTickInterval(int milliseconds) { window_.timer.SetInterval(milliseconds); }

void SettingsDialogHost::SetIntervalLabel(std::string_view text) { window_.interval_label.setText(FromUtf8(text)); }

void SettingsDialogHost::Level0ColorsChanged() { window_.frame.ModelChanged(); }

}  // namespace halvora
