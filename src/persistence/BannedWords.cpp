/*
 * Cuts a comma-separated list into trimmed words and stars out one such word in a text.
 */
#include "persistence/BannedWords.h"

#include <algorithm>

#include "engine/ui/TextEntry.h"

std::vector<std::string> SplitWords(std::string_view list) {
  constexpr std::string_view kBlank = " \t\r\n";
  std::vector<std::string> words;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string_view::npos) end = list.size();
    std::string_view word = list.substr(start, end - start);
    word.remove_prefix(std::min(word.find_first_not_of(kBlank), word.size()));
    // An entry of blanks is already empty here: find_last_not_of gives npos, npos + 1 wraps to 0,
    // and nothing more is removed.
    word.remove_suffix(word.size() - std::min(word.find_last_not_of(kBlank) + 1, word.size()));
    if (!word.empty()) words.emplace_back(word);
    start = end + 1;
  }
  return words;
}

std::string MaskWord(std::string_view text, std::string_view word) {
  // An empty word is found at every position without moving `at` on, so the loop below would not
  // end.
  if (word.empty()) return std::string(text);
  const std::string stars(eng::Utf8Length(std::string(word)), '*');
  std::string out;
  size_t at = 0;
  // Matches do not overlap: "aa" in "aaa" gives "**a".
  for (size_t hit; (hit = text.find(word, at)) != std::string_view::npos; at = hit + word.size()) {
    out += text.substr(at, hit - at);
    out += stars;
  }
  out += text.substr(at);
  return out;
}
