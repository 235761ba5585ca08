// Words on lines of a given width, for the texts the program writes with a
// fixed layout: the descriptions in --help and the manual page's source lines.
// Plain C++.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace halvora {

// How a word is written on the line (escaped, say); its length on the line
// is the written one.
using WrittenWord = std::string (*)(std::string_view word);

// The words of `text` (split at each blank) on lines of at most `width`
// characters, one blank between words; a word longer than that stands on a
// line of its own. Nothing for an empty text.
std::vector<std::string> WrappedLines(std::string_view text, std::size_t width, WrittenWord written = nullptr);

}  // namespace halvora
