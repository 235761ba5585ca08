#include "ui/logic/refusal_reason.h"

#include <cstdint>

namespace halvora {
namespace {

std::string Replaced(std::string_view text, char mark, std::string_view by) {
  std::string result;
  for (char c : text) {
    if (c == mark) {
      result += by;
    } else {
      result += c;
    }
  }
  return result;
}

// 'text', built by appending: GCC 12 at -O2 takes "'" + std::string for an
// overlapping copy (-Wrestrict).
std::string InQuotes(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '\'';
  quoted += text;
  quoted += '\'';
  return quoted;
}

std::string MarkName(std::string_view mark) {
  if (mark == ".") return "a point";
  if (mark == ",") return "a comma";
  return InQuotes(mark);
}

void AppendEscaped(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

// The length of the UTF-8 sequence starting at `text[i]`, or 0 when it is
// not a well-formed one (overlong forms, surrogates and values past U+10FFFF
// included).
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (byte(i + k) & 0x3Fu);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) return 0;
  return length;
}

// The bidirectional formatting characters: they reorder the text around
// them, so a quoted value could turn a whole line around.
bool IsDirectionControl(std::string_view text, std::size_t i, std::size_t length) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  // U+061C, the Arabic letter mark.
  if (length == 2) return byte(0) == 0xD8 && byte(1) == 0x9C;
  if (length != 3 || byte(0) != 0xE2) return false;
  // U+200E and U+200F, the marks; U+202A..U+202E, embeddings and overrides.
  if (byte(1) == 0x80) return byte(2) == 0x8E || byte(2) == 0x8F || (byte(2) >= 0xAA && byte(2) <= 0xAE);
  // U+2066..U+2069, the isolates.
  return byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9;
}

bool IsControl(std::string_view text, std::size_t i, std::size_t length) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (length == 1) return lead < 0x20 || lead == 0x7F;
  // U+0080..U+009F, the C1 controls, some of which terminals obey.
  if (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) return true;
  return IsDirectionControl(text, i, length);
}

// At most `limit` characters of `text`, made printable; "..." when cut.
std::string Printable(std::string_view text, std::size_t limit) {
  std::string printable;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (characters == limit) {
      printable += "...";
      break;
    }
    const std::size_t length = Utf8Length(text, i);
    if (length == 0 || IsControl(text, i, length)) {
      const std::size_t bytes = length == 0 ? 1 : length;
      for (std::size_t k = 0; k < bytes; ++k) AppendEscaped(printable, static_cast<unsigned char>(text[i + k]));
      i += bytes;
    } else {
      printable.append(text.substr(i, length));
      i += length;
    }
    ++characters;
  }
  return printable;
}

// The quoted text as a directional isolate (U+2068 ... U+2069): a
// right-to-left answer is laid out on its own and cannot move the quotes
// or the words around it. The answer's own controls are escaped, so it
// cannot end the isolate early.
std::string IsolatedQuote(std::string_view text) {
  static constexpr std::string_view kFirstStrongIsolate = "\xE2\x81\xA8";
  static constexpr std::string_view kPopDirectionalIsolate = "\xE2\x81\xA9";
  std::string isolated(kFirstStrongIsolate);
  isolated += QuotedText(text);
  isolated += kPopDirectionalIsolate;
  return isolated;
}

}  // namespace

std::string PromptRefusal(const NumberRule& rule, Refusal refusal, std::string_view answer, NumberFormat& format) {
  if (refusal == Refusal::kOutOfRange) return "must be " + RangeText(rule, format);
  if (const auto mark = DecimalMarkHint(answer, format)) {
    return IsolatedQuote(answer) + " is not a number here; use " + *mark + " for decimals";
  }
  return IsolatedQuote(answer) + " is not a number";
}

std::string OptionRefusal(std::string_view option, std::string_view value, const NumberRule& rule,
                          NumberFormat& format) {
  std::string line = std::string(option) + " " + QuotedText(value) + ": must be " + AcceptedText(rule, format);
  if (const auto mark = DecimalMarkHint(value, format)) line += ", with " + *mark + " for decimals";
  return line;
}

std::optional<std::string> DecimalMarkHint(std::string_view text, NumberFormat& format) {
  if (format.ReadNumber(text)) return std::nullopt;
  const std::string point = format.DecimalPoint();
  for (const char mark : {'.', ','}) {
    if (point == std::string_view(&mark, 1) || text.find(mark) == std::string_view::npos) continue;
    if (format.ReadNumber(Replaced(text, mark, point))) return MarkName(point);
  }
  return std::nullopt;
}

std::string PrintableText(std::string_view text) { return Printable(text, text.size()); }

std::string QuotedText(std::string_view text) { return InQuotes(Printable(text, kQuotedTextLimit)); }

}  // namespace halvora
