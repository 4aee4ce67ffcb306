#include "engine/sdl/TextLayout.h"

#include <algorithm>

#include "engine/sdl/LineBreaks.h"

namespace eng {

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    char32_t cp = n == 1 ? c : n == 2 ? c & 0x1f : n == 3 ? c & 0x0f : c & 0x07;
    bool ok = n > 0 && i + n <= s.size();
    for (size_t k = 1; ok && k < n; ++k) {
      unsigned char d = s[i + k];
      ok = (d & 0xc0) == 0x80;
      cp = (cp << 6) | (d & 0x3f);
    }
    // Overlong forms and surrogates are as broken as bad bytes.
    static const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && (cp < least[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))) ok = false;
    out.push_back(ok ? cp : U'\ufffd');
    i += ok ? n : 1;
  }
  return out;
}

std::vector<TextLine> WrapText(const std::u32string& text, const std::function<float(char32_t)>& advance,
                               float maxWidth, size_t maxLines) {
  std::vector<TextLine> lines;
  LineBreaks breaks(text);
  size_t start = 0;
  float width = 0;
  // The end of the line's last character other than a space, and the width up to there.
  size_t inkEnd = 0;
  float inkWidth = 0;
  // Where the current line could end, where the next would begin, and the width up to there.
  size_t breakEnd = 0, breakNext = 0;
  float breakWidth = 0;
  bool canBreak = false;
  auto add = [&](size_t k) {
    width += advance(text[k]);
    if (text[k] != U' ') {
      inkEnd = k + 1;
      inkWidth = width;
    }
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (lines.size() == maxLines) return lines;
    char32_t c = text[i];
    if (c == U'\n') {
      lines.push_back({start, i, width});
      start = i + 1;
      width = 0;
      canBreak = false;
      continue;
    }
    if (c != U' ' && width + advance(c) > maxWidth && i > start) {
      if (canBreak && breakNext > start) {
        lines.push_back({start, breakEnd, breakWidth});
        start = breakNext;
      } else {  // no break in the line: cut where it overflows
        lines.push_back({start, i, width});
        start = i;
      }
      width = 0;
      inkEnd = start;
      inkWidth = 0;
      for (size_t k = start; k < i; ++k) add(k);
      canBreak = false;
    }
    add(i);
    if (i + 1 < text.size() && text[i + 1] != U'\n' && breaks.AllowedAfter(i)) {
      breakEnd = std::max(inkEnd, start);
      breakWidth = breakEnd > start ? inkWidth : 0;
      breakNext = i + 1;
      canBreak = true;
    }
  }
  if (lines.size() < maxLines) lines.push_back({start, text.size(), width});
  return lines;
}

}  // namespace eng
