// Numbers in one QLocale, behind the plain NumberFormat interface that the
// acceptance rules and refusal lines speak.
//
// The settings prompts use the user's locale; the command line uses
// CommandLineNumbers(), the C locale that also refuses group separators, so
// that "--interval 1,5" is no number rather than fifteen. Needs only QtCore.
#pragma once

#include <QLocale>

#include "ui/logic/number_format.h"

namespace halvora {

class LocaleNumberFormat final : public NumberFormat {
 public:
  explicit LocaleNumberFormat(QLocale locale) : locale_(std::move(locale)) {}

  std::optional<double> ReadNumber(std::string_view text) override;
  std::string WriteNumber(double value) override;
  std::string DecimalPoint() override;

  const QLocale& Locale() const { return locale_; }

 private:
  QLocale locale_;
};

// The C locale as the command line reads it: a point for decimals, Latin
// digits, no group separators.
LocaleNumberFormat CommandLineNumbers();

}  // namespace halvora
