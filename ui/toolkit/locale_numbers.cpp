#include "ui/toolkit/locale_numbers.h"

#include <cmath>

#include "ui/logic/number_conversion.h"

namespace halvora {

std::optional<double> ReadLocaleNumber(const QString& text, const QLocale& locale) {
  bool ok = false;
  const double value = locale.toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ReadLocaleInt32(const QString& text, const QLocale& locale) {
  const auto number = ReadLocaleNumber(text, locale);
  return number ? RoundToInt32(*number) : std::nullopt;
}

std::optional<std::int16_t> ReadLocaleInt16(const QString& text, const QLocale& locale) {
  const auto number = ReadLocaleNumber(text, locale);
  return number ? RoundToInt16(*number) : std::nullopt;
}

std::optional<float> ReadLocaleSingle(const QString& text, const QLocale& locale) {
  const auto number = ReadLocaleNumber(text, locale);
  return number ? ToSingleChecked(*number) : std::nullopt;
}

QString WriteLocaleNumber(double value, const QLocale& locale) {
  QLocale plain = locale;
  plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
  return plain.toString(value, 'g', QLocale::FloatingPointShortest);
}

}  // namespace halvora
