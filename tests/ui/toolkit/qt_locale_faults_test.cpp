// Canary: Qt's own number reading that ui/toolkit/locale_numbers.cpp works
// around (marked there with QT-WORKAROUND). It passes while Qt still has the
// fault and fails once a Qt without it is installed; then the workaround can
// go, with this canary.
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include "tests/named_cases.h"

namespace halvora {
namespace {

struct LocaleCase {
  const char* name;
  const char* locale;
  double value;
};

HALVORA_PRINT_CASE_BY_NAME(LocaleCase)

class QtLocaleFault : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(QtLocaleFault, TheReaderRefusesWhatTheWriterWrote) {
  const QLocale locale(QString::fromLatin1(GetParam().locale));
  const QString written = locale.toString(GetParam().value, 'g', QLocale::FloatingPointShortest);
  bool ok = true;
  locale.toDouble(written, &ok);
  EXPECT_FALSE(ok) << "Qt reads '" << written.toStdString() << "' in " << GetParam().locale
                   << " now: AsTheReaderTakesIt in locale_numbers.cpp may be needed no more";
}

// A sign wrapped in a bidirectional mark, and spelt-out exponents.
const LocaleCase kWrittenButRefused[] = {
    {"ArabicSign", "ar", -5.0},      {"ArabicExponent", "ar", 1e30}, {"PersianSign", "fa", -5.0},
    {"PersianExponent", "fa", 1e30}, {"HebrewSign", "he", -5.0},
};

INSTANTIATE_TEST_SUITE_P(Locales, QtLocaleFault, ::testing::ValuesIn(kWrittenButRefused), halvora::testing::CaseName());

}  // namespace
}  // namespace halvora
