#include "ui/settings_dialog_host.h"

#include <QString>

#include "ui/main_window.h"
#include "ui/toolkit.h"

namespace halvora {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

std::string SettingsDialogHost::Prompt(const PromptRequest& request) {
  const TextPrompt prompt{FromUtf8(request.text), FromUtf8(request.title), FromUtf8(request.default_answer),
                          request.left_twips, request.top_twips};
  return ToUtf8(ShowTextPrompt(&window_, prompt, window_.Twips()));
}

std::string SettingsDialogHost::TodayShortDate() { return ToUtf8(halvora::TodayShortDate()); }

std::optional<double> SettingsDialogHost::ReadNumber(std::string_view text) {
  return ReadLocaleNumber(FromUtf8(text), locale_);
}

std::string SettingsDialogHost::WriteNumber(double value) { return ToUtf8(WriteLocaleNumber(value, locale_)); }

int SettingsDialogHost::TickInterval() { return window_.TickInterval(); }

void SettingsDialogHost::SetTickInterval(int milliseconds) { window_.SetTickInterval(milliseconds); }

void SettingsDialogHost::SetIntervalLabel(std::string_view text) { window_.SetIntervalText(FromUtf8(text)); }

void SettingsDialogHost::Level0ColorsChanged() { window_.RedrawStars(); }

}  // namespace halvora
