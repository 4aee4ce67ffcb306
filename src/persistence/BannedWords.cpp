#include "persistence/BannedWords.h"

#include "engine/ui/TextEntry.h"

std::vector<std::string> SplitWords(std::string_view list) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string_view::npos) end = list.size();
    if (end > start) words.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

std::string MaskWord(std::string_view text, std::string_view word) {
  if (word.empty()) return std::string(text);
  const std::string stars(eng::Utf8Length(std::string(word)), '*');
  std::string out;
  size_t at = 0;
  for (size_t hit; (hit = text.find(word, at)) != std::string_view::npos; at = hit + word.size()) {
    out += text.substr(at, hit - at);
    out += stars;
  }
  out += text.substr(at);
  return out;
}
