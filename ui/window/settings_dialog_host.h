// The settings sequence's host on the real desktop: modal text prompts over
// the main window, the system's date, numbers in a given locale, and the
// window's tick timer, interval label and star frame.
//
// It reaches the window only through SettingsWindowParts, the few pieces the
// prompts read and change, so it knows nothing of the main window itself.
#pragma once

#include <QLocale>

#include "ui/logic/settings_host.h"
#include "ui/toolkit/locale_numbers.h"

class QLabel;
class QWidget;

namespace halvora {

class ClockTimer;
class StarFrame;
class TwipsScale;

// The pieces of the window the settings prompts work on.
struct SettingsWindowParts {
  QWidget& owner;           // the prompts are modal to it
  const TwipsScale& twips;  // turns the prompts' places into pixels
  ClockTimer& timer;        // tmr0, whose interval the first prompt sets
  QLabel& interval_label;   // lblInterval
  StarFrame& frame;         // fraHalvora, redrawn when the level-0 colours change
};

class SettingsDialogHost final : public SettingsHost {
 public:
  // The window passes the default QLocale(); tests may pin another.
  SettingsDialogHost(const SettingsWindowParts& window, QLocale locale)
      : window_(window), numbers_(std::move(locale)) {}

  std::string Prompt(const PromptRequest& request) override;
  std::string TodayShortDate() override;
  std::optional<double> ReadNumber(std::string_view text) override;
  std::string WriteNumber(double value) override;
  std::string DecimalPoint() override;
  int TickInterval() override;
  void SetTickInterval(int milliseconds) override;
  void SetIntervalLabel(std::string_view text) override;
  void Level0ColorsChanged() override;

 private:
  SettingsWindowParts window_;
  LocaleNumberFormat numbers_;
};

}  // namespace halvora
