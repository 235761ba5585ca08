// Today's date as the desktop writes it.
#pragma once

#include <QString>

namespace halvora {

// Today's date in the system's short date format, read afresh on each call.
QString TodayShortDate();

}  // namespace halvora
