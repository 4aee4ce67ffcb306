#include "engine/sdl/LineBreaks.h"

#include <algorithm>

// The Unicode rules from libunibreak where the build has it; the pair rules
// (engine/sdl/LineBreakPairs.h) where it has not (the browser's).
#if __has_include(<linebreak.h>)
#include <linebreak.h>

#include <mutex>
#else
#include "engine/sdl/LineBreakPairs.h"
#endif

namespace eng {

bool LineBreaks::AllowedAfter(size_t i) {
  if (i < from_ || i >= from_ + breaks_.size()) Analyse(i);
  return breaks_[i - from_] != 0;
}

#if __has_include(<linebreak.h>)

// The rules look a few code points back and ahead (spaces before a closing
// mark, a combining mark after a letter): each window is read with some
// context on both sides, and only its middle is kept. The text's own end is
// not a break opportunity here; the caller ends the last line anyway.
void LineBreaks::Analyse(size_t at) {
  static std::once_flag once;
  std::call_once(once, init_linebreak);
  size_t begin = at > kContext ? at - kContext : 0;
  size_t end = std::min(text_.size(), at + kWindow + kContext);
  std::vector<char> all(end - begin);
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text_.data() + begin), end - begin, "zh", all.data());
  size_t keep = std::min(text_.size(), at + kWindow);
  from_ = at;
  breaks_.clear();
  for (size_t i = at; i < keep; ++i) breaks_.push_back(all[i - begin] == LINEBREAK_ALLOWBREAK);
}

#else

void LineBreaks::Analyse(size_t at) {
  size_t keep = std::min(text_.size(), at + kWindow);
  from_ = at;
  breaks_.clear();
  for (size_t i = at; i < keep; ++i)
    breaks_.push_back(i + 1 < text_.size() && LineBreakAllowedBetween(text_[i], text_[i + 1]));
}

#endif

}  // namespace eng
