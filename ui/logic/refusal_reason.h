// The short line that says why an answer or an option's value was refused.
//
// A prompt that comes again shows PromptRefusal under its input line; the
// command line prints OptionRefusal on stderr. Both quote what was typed
// through QuotedText, so a control character, a direction mark, an escape
// sequence or ten thousand digits never reach a label or a terminal as such;
// under a prompt the quote is also a directional isolate, so right-to-left
// text in it cannot reorder the line around it. Texts are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/logic/number_format.h"
#include "ui/logic/setting_rules.h"

namespace halvora {

// "'0.5' is not a number here; use a comma for decimals", "'abc' is not a
// number", "must be from 1 to 65535": in the format's digits.
std::string PromptRefusal(const NumberRule& rule, Refusal refusal, std::string_view answer, NumberFormat& format);

// "--interval '0,5': must be a number from 1 to 65535, with a point for
// decimals": names the option, quotes the value and says what is accepted.
std::string OptionRefusal(std::string_view option, std::string_view value, const NumberRule& rule,
                          NumberFormat& format);

// The decimal mark to use when `text` is not a number as written but reads
// as one once its "." or "," is the format's decimal point: "a comma", "a
// point", or the mark itself quoted. Nothing otherwise.
std::optional<std::string> DecimalMarkHint(std::string_view text, NumberFormat& format);

// `text` as one printable line: control characters (C0, DEL, C1) and the
// bidirectional formatting characters (U+061C, U+200E, U+200F,
// U+202A..U+202E, U+2066..U+2069) written byte by byte as \xHH, and bytes
// that are not UTF-8 as \xHH.
std::string PrintableText(std::string_view text);
// The printable `text` between single quotes, cut short with "..." beyond
// kQuotedTextLimit characters.
std::string QuotedText(std::string_view text);
inline constexpr std::size_t kQuotedTextLimit = 40;

}  // namespace halvora
