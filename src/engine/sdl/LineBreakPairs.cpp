#include "engine/sdl/LineBreakPairs.h"

#include <string_view>

namespace eng {

namespace {

bool Space(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

bool Wide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||    // CJK radicals, kana, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||    // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
         (c >= 0xFF01 && c <= 0xFF60) ||    // full-width forms
         (c >= 0x20000 && c <= 0x3FFFD) ||  // ideographs beyond the first plane
         (c >= 0x1F300 && c <= 0x1FAFF) ||  // pictographs
         c == 0x00D7 || c == 0x00F7;        // × and ÷, wide in Chinese text
}

// No line starts with these: closing marks, stops, and marks that lean on
// what comes before them.
bool Closing(char32_t c) {
  constexpr std::u32string_view kClosing =
      U")]}!?,.:;%\u00BB\u2019\u201D\u2026\u2025\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u30FC"
      U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\u30FB\u3005\u301C\uFF5E";
  return kClosing.find(c) != std::u32string_view::npos;
}

// No line ends with these.
bool Opening(char32_t c) {
  constexpr std::u32string_view kOpening =
      U"([{\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\uFF08\uFF3B\uFF5B\uFFE5$";
  return kOpening.find(c) != std::u32string_view::npos;
}

bool Letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

}  // namespace

bool LineBreakAllowedBetween(char32_t before, char32_t after) {
  if (before == U'\n' || before == U'\r' || after == U'\n' || after == U'\r') return false;
  if (Closing(after) || Opening(before) || Space(after)) return false;
  if (Closing(before) && Opening(after)) return true;  // "?(" and ")(" part
  if (Space(before)) return true;
  if (before == U'-' && Letter(after)) return true;
  return Wide(before) || Wide(after);
}

}  // namespace eng
