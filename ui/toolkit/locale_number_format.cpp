#include "ui/toolkit/locale_number_format.h"

#include <QString>

#include "ui/toolkit/locale_numbers.h"

namespace halvora {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::optional<double> LocaleNumberFormat::ReadNumber(std::string_view text) {
  return ReadLocaleNumber(FromUtf8(text), locale_);
}

std::string LocaleNumberFormat::WriteNumber(double value) {
  return WriteLocaleNumber(value, locale_).toStdString();
}

std::string LocaleNumberFormat::DecimalPoint() { return locale_.decimalPoint().toStdString(); }

LocaleNumberFormat CommandLineNumbers() {
  QLocale c = QLocale::c();
  c.setNumberOptions(c.numberOptions() | QLocale::RejectGroupSeparator);
  return LocaleNumberFormat(c);
}

}  // namespace halvora
