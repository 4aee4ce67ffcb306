#pragma once
#include <string>
#include <string_view>
#include <vector>

// The banned-word list of the name entry: words separated by ",", each
// trimmed of spaces, tabs and line ends (a list saved with Windows line ends
// still matches its last word). Empty entries are skipped: an empty word is
// part of every name.
std::vector<std::string> SplitWords(std::string_view list);

// Replaces every occurrence of `word` in `text` by one "*" per character of it.
std::string MaskWord(std::string_view text, std::string_view word);
