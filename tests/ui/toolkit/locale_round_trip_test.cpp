// In every locale Qt knows, what the window writes as a number its reader
// reads back as the same number: the prompts offer such texts as their
// defaults, and accepting a default must never be refused or change a value.
#include <gtest/gtest.h>

#include <vector>

#include <QLocale>

#include "ui/toolkit/locale_numbers.h"

namespace halvora {
namespace {

TEST(LocaleRoundTrip, EveryLocaleReadsBackWhatItWrites) {
  // Whole numbers at the settings' bounds, fractions, negatives and numbers
  // that the locales write with an exponent.
  const std::vector<double> values = {100.0,         1.0,   65535.0, -32768.0,  32767.0,
                                      0.01,          -0.25, 10.5,    0.0,       3.4028234663852886e38,
                                      -3.4028235e38, 1e20,  1e-7,    -1.5e-300, 123456789.125};
  const QList<QLocale> locales =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  ASSERT_GT(locales.size(), 100);
  int failures = 0;
  for (const QLocale& locale : locales) {
    for (const double value : values) {
      const QString written = WriteLocaleNumber(value, locale);
      const auto read = ReadLocaleNumber(written, locale);
      if (read == value) continue;
      if (++failures <= 20) {
        ADD_FAILURE() << locale.name().toStdString() << ": " << value << " written as '" << written.toStdString()
                      << "' reads back as " << (read ? std::to_string(*read) : "no number");
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(LocaleRoundTrip, TheLocalesOwnSignsAndExponentsAreRead) {
  struct Case {
    QLocale locale;
    QString text;
    double number;
  };
  const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
  const QLocale persian(QLocale::Persian, QLocale::Iran);
  const QLocale hebrew(QLocale::Hebrew, QLocale::Israel);
  const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
  const std::vector<Case> cases = {
      {arabic, arabic.toString(-5), -5.0},
      {arabic, QString::fromUtf8("\u0661\u0627\u0633\u061c+\u0662\u0660"), 1e20},
      {persian, persian.toString(-5), -5.0},
      {persian, QString::fromUtf8("\u06f1\u00d7\u06f1\u06f0^\u200e\u2212\u06f0\u06f7"), 1e-7},
      {hebrew, hebrew.toString(-5), -5.0},
      {swedish, QString::fromUtf8("1\u00d710^+20"), 1e20},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadLocaleNumber(c.text, c.locale), c.number) << c.text.toStdString();
}

}  // namespace
}  // namespace halvora
