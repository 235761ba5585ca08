#include "ui/toolkit/locale_numbers.h"

#include <cmath>

#include "ui/toolkit/utf8_text.h"

namespace halvora {
namespace {

// QT-WORKAROUND: QLocale::toDouble refuses numbers that QLocale::toString wrote.
// Its canary: Locales/QtLocaleFault.*
// Qt's reader does not take every form its writer produces: signs wrapped in
// a bidirectional mark (Arabic, Persian, Hebrew: "؜-٥") and exponents spelt
// out ("اس", "×۱۰^", "×10^"). Those read as the plain sign and "E", which the
// locale's reader takes with its own digits.
QString AsTheReaderTakesIt(QString text, const QLocale& locale) {
  QString exponent = locale.exponential();
  for (const QChar mark : {QChar(0x061C), QChar(0x200E), QChar(0x200F)}) {
    text.remove(mark);
    exponent.remove(mark);
  }
  if (exponent.size() > 1) text.replace(exponent, QStringLiteral("E"));
  return text;
}

std::optional<double> Read(const QString& text, const QLocale& locale) {
  bool ok = false;
  const double value = locale.toDouble(text, &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> ReadLocaleNumber(const QString& text, const QLocale& locale) {
  const QString trimmed = text.trimmed();
  if (const auto value = Read(trimmed, locale)) return value;
  return Read(AsTheReaderTakesIt(trimmed, locale), locale);
}

QString WriteLocaleNumber(double value, const QLocale& locale) {
  QLocale plain = locale;
  plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
  return plain.toString(value, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> LocaleNumberFormat::ReadNumber(std::string_view text) {
  return ReadLocaleNumber(FromUtf8(text), locale_);
}

std::string LocaleNumberFormat::WriteNumber(double value) { return WriteLocaleNumber(value, locale_).toStdString(); }

std::string LocaleNumberFormat::DecimalPoint() { return locale_.decimalPoint().toStdString(); }

std::optional<double> CommandLineNumberFormat::ReadNumber(std::string_view text) {
  return ReadLocaleNumber(FromUtf8(text), locale_);
}

CommandLineNumberFormat CommandLineNumbers() {
  QLocale c = QLocale::c();
  c.setNumberOptions(c.numberOptions() | QLocale::RejectGroupSeparator);
  return CommandLineNumberFormat(c);
}

}  // namespace halvora
