#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Code points of UTF-8 text; a broken sequence gives U+FFFD per bad byte.
std::u32string DecodeUtf8(std::string_view text);

// One line of wrapped text: code points [begin, end) and their width.
struct TextLine {
  size_t begin, end;
  float width;
};

// Breaks text into lines no wider than maxWidth: at "\n", and where the
// Unicode line-breaking rules allow (libunibreak, with the Chinese
// conventions): after spaces, between Chinese characters, never before a
// closing mark such as "，。！？、」" nor after an opening one. A word wider
// than the line is broken where it overflows. Spaces at a break are dropped.
// At most maxLines lines are made; the text far after them is not looked at.
std::vector<TextLine> WrapText(const std::u32string& text, const std::function<float(char32_t)>& advance,
                               float maxWidth, size_t maxLines = SIZE_MAX);

}  // namespace eng
