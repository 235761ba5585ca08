// Texts between the plain C++ side of the program (UTF-8 in std::string, as
// ui/logic and app/ hold them) and Qt's QString. Needs only QtCore.
#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace halvora {

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace halvora
