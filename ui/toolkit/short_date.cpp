#include "ui/toolkit/short_date.h"

#include <QDate>
#include <QLocale>

namespace halvora {

QString TodayShortDate() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }

}  // namespace halvora
