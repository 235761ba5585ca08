// The documents that describe the settings, written from the settings table
// (ui/logic/settings_table.h) when the program is built, so that a new row
// reaches them without an edit: the manual page's entries for the settings'
// options, and xscreensaver's settings description of the program.
//
// Plain C++; the build runs write_settings_documents, which writes both
// files, and splices the entries into the manual page (halvora.1.in).
// Numbers are written in the C locale, as the command line reads them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace halvora {

// One ".TP" entry per setting, in the rows' order, in roff: the option (a
// yes/no setting with its "no-" form), the description, the range the rule
// accepts and the default. Rows in a run that share their description share
// one entry, their options joined by ".TQ".
std::string ManualPageSettingEntries();

// The whole of xscreensaver's settings description: the number controls in
// the rows' order, then the checkboxes, each passing its option only when it
// differs from the program's default.
std::string ScreensaverSettingsDescription();

// `text` as roff input lines of at most `width` characters where the words
// allow, each sentence starting a line (so that roff spaces sentences as
// such): hyphens and backslashes escaped, and a line that would start with
// a control character ('.' or '\'') guarded by "\&".
std::string RoffLines(std::string_view text, std::size_t width);

// `text` fit for an XML attribute value between double quotes.
std::string XmlAttribute(std::string_view text);

}  // namespace halvora
