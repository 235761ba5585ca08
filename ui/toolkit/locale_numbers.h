// Numbers the user types and numbers the window writes, in a given locale.
//
// The caller passes the locale (the program passes QLocale::system(); tests
// pin one). A text is a number when, blanks around it aside, the locale reads
// it as a finite double: "nan", "inf" and values beyond the double range are
// not numbers, though the locale itself would accept the first two. Whole
// numbers are read as a double first and then rounded, a half to the even
// neighbour, so "2.5" is the integer 2 rather than a refusal; a result outside
// the target type is no value. What WriteLocaleNumber writes, ReadLocaleNumber
// reads back as the same double.
#pragma once

#include <cstdint>
#include <optional>

#include <QLocale>
#include <QString>

namespace halvora {

std::optional<double> ReadLocaleNumber(const QString& text, const QLocale& locale);
std::optional<std::int32_t> ReadLocaleInt32(const QString& text, const QLocale& locale);
std::optional<std::int16_t> ReadLocaleInt16(const QString& text, const QLocale& locale);
std::optional<float> ReadLocaleSingle(const QString& text, const QLocale& locale);

// The shortest text that reads back as `value`, with no group separators.
QString WriteLocaleNumber(double value, const QLocale& locale);

}  // namespace halvora
