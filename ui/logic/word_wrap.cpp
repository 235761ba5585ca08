#include "ui/logic/word_wrap.h"

#include <utility>

namespace halvora {

std::vector<std::string> WrappedLines(std::string_view text, std::size_t width, WrittenWord written) {
  std::vector<std::string> lines;
  std::string line;
  bool has_words = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view given = text.substr(start, end - start);
    const std::string word = written != nullptr ? written(given) : std::string(given);
    if (has_words && line.size() + 1 + word.size() > width) {
      lines.push_back(std::move(line));
      line.clear();
      has_words = false;
    }
    if (has_words) line += ' ';
    line += word;
    has_words = true;
    start = end + 1;
  }
  if (has_words) lines.push_back(std::move(line));
  return lines;
}

}  // namespace halvora
