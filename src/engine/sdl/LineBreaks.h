#pragma once
#include <string>
#include <vector>

namespace eng {

// Where a text may break, by the Unicode line-breaking rules (libunibreak,
// Chinese conventions; where the build lacks it, engine/sdl/LineBreakPairs.h). Worked out a window at a time as the questions
// come, so a huge text costs only as much as the part that is laid out.
class LineBreaks {
 public:
  explicit LineBreaks(const std::u32string& text) : text_(text) {}
  // True when a line may end after code point i (and before i + 1).
  bool AllowedAfter(size_t i);

 private:
  static constexpr size_t kWindow = 1024, kContext = 64;
  void Analyse(size_t from);
  const std::u32string& text_;
  size_t from_ = 0;  // breaks_[k] is of code point from_ + k
  std::vector<char> breaks_;  // 1: a line may end after the code point
};

}  // namespace eng
