// libFuzzer target for the banned-word list: any bytes, read as the list,
// give only non-empty words without commas or the spaces and line ends
// around them; masking each word in the list itself leaves that word
// nowhere in it. Built and run by
// scripts/fuzz; seeds: assets/text/banned_words.txt.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/BannedWords.h"

namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const std::string& word : SplitWords(text)) {
    if (word.empty() || Blank(word.front()) || Blank(word.back()) || word.find(',') != std::string::npos)
      std::abort();
    if (word.find('*') == std::string::npos && MaskWord(text, word).find(word) != std::string::npos) std::abort();
  }
  return 0;
}
