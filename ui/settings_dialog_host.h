// The settings sequence's host on the real desktop: modal text prompts over
// the main window, the system's date, numbers in a given locale, and the
// window's tick timer and interval label.
#pragma once

#include <QLocale>

#include "ui/settings_host.h"

namespace halvora {

class frmHalvora;

class SettingsDialogHost final : public SettingsHost {
 public:
  // The program passes QLocale::system(); tests pin a locale.
  SettingsDialogHost(frmHalvora& window, QLocale locale) : window_(window), locale_(std::move(locale)) {}

  std::string Prompt(const PromptRequest& request) override;
  std::string TodayShortDate() override;
  std::optional<double> ReadNumber(std::string_view text) override;
  std::string WriteNumber(double value) override;
  int TickInterval() override;
  void SetTickInterval(int milliseconds) override;
  void SetIntervalLabel(std::string_view text) override;
  void Level0ColorsChanged() override;

 private:
  frmHalvora& window_;
  QLocale locale_;
};

}  // namespace halvora
