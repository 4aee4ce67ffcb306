#include "engine/sdl/LineBreaks.h"

#include <linebreak.h>

#include <algorithm>
#include <mutex>

namespace eng {

bool LineBreaks::AllowedAfter(size_t i) {
  if (i < from_ || i >= from_ + breaks_.size()) Analyse(i);
  return breaks_[i - from_] == LINEBREAK_ALLOWBREAK;
}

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
  breaks_.assign(all.begin() + std::ptrdiff_t(at - begin), all.begin() + std::ptrdiff_t(keep - begin));
}

}  // namespace eng
