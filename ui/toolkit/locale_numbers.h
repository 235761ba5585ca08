// Numbers the user types and numbers the window writes, in a given locale:
// as Qt strings (ReadLocaleNumber, WriteLocaleNumber), and behind the plain
// NumberFormat interface that the acceptance rules and refusal lines speak
// (LocaleNumberFormat). Needs only QtCore.
//
// The caller passes the locale (the program passes the default QLocale(),
// which is the system's unless a test pins another). A text is a number
// when, blanks around it aside, the locale reads it as a finite double:
// "nan", "inf" and values beyond the double range are not numbers, though
// the locale itself would accept the first two. A whole number or a single
// is read as a double here and then converted by the plain rules of
// ui/logic/number_conversion.h, so "2.5" is the integer 2 rather than a
// refusal. What WriteLocaleNumber writes, ReadLocaleNumber reads back as the
// same double, in every locale: the reader also takes the signs wrapped in
// bidirectional marks and the spelt-out exponents that some locales write
// but Qt's own reader refuses.
//
// The settings prompts use the user's locale; the command line uses
// CommandLineNumbers(), which reads in the C locale that also refuses group
// separators, so that "--interval 1,5" is no number rather than fifteen, and
// writes as the manual page does (ui/logic/c_numbers.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <QLocale>
#include <QString>

#include "ui/logic/c_numbers.h"
#include "ui/logic/number_format.h"

namespace halvora {

std::optional<double> ReadLocaleNumber(const QString& text, const QLocale& locale);

// The shortest text that reads back as `value`, with no group separators.
QString WriteLocaleNumber(double value, const QLocale& locale);

// Numbers in one QLocale, read and written as above.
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

// The command line's numbers: read in `locale` (the C locale) as above,
// written by the one C-locale writer.
class CommandLineNumberFormat final : public NumberFormat {
 public:
  explicit CommandLineNumberFormat(QLocale locale) : locale_(std::move(locale)) {}

  std::optional<double> ReadNumber(std::string_view text) override;
  std::string WriteNumber(double value) override { return CNumbers().WriteNumber(value); }
  std::string DecimalPoint() override { return CNumbers().DecimalPoint(); }

 private:
  QLocale locale_;
};

// The C locale as the command line reads it: a point for decimals, Latin
// digits, no group separators.
CommandLineNumberFormat CommandLineNumbers();

}  // namespace halvora
