// Decoding text and breaking it into lines: spaces, Chinese characters,
// over-long words, line breaks and damaged UTF-8.
#include <gtest/gtest.h>

#include <random>

#include "engine/sdl/TextLayout.h"

namespace eng {
namespace {

TEST(DecodeUtf8, GoodAndBrokenSequences) {
  struct Case {
    std::string in;
    std::u32string out;
  } cases[] = {
      {"ab", U"ab"},
      {"\xe7\x8e\xa9\xe5\xae\xb6", U"玩家"},
      {"\xf0\x9f\x98\x80", U"\U0001F600"},
      {"a\xffz", U"a\ufffdz"},            // a byte that never starts a character
      {"\xe7\x8e", U"\ufffd\ufffd"},      // cut short
      {"\xc0\xaf", U"\ufffd\ufffd"},      // overlong "/"
      {"\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},  // a surrogate
      {"\xe7" "a", U"\ufffda"},           // a continuation missing
  };
  for (auto& c : cases) EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.in;
}

std::vector<std::u32string> Lines(const std::u32string& text, float width) {
  std::vector<std::u32string> out;
  for (auto& l : WrapText(text, [](char32_t) { return 10.0f; }, width)) out.push_back(text.substr(l.begin, l.end - l.begin));
  return out;
}

TEST(WrapText, BreaksWhereTextMayBreak) {
  using L = std::vector<std::u32string>;
  EXPECT_EQ(Lines(U"hello", 100), L{U"hello"});
  EXPECT_EQ(Lines(U"", 100), L{U""});
  EXPECT_EQ(Lines(U"ab cd ef", 50), (L{U"ab cd", U"ef"}));
  EXPECT_EQ(Lines(U"abcdefgh", 30), (L{U"abc", U"def", U"gh"}));  // no space: broken where it overflows
  EXPECT_EQ(Lines(U"生命值很低了", 30), (L{U"生命值", U"很低了"}));
  EXPECT_EQ(Lines(U"金钱 money", 40), (L{U"金钱", U"mone", U"y"}));
  EXPECT_EQ(Lines(U"a\nb\n\nc", 100), (L{U"a", U"b", U"", U"c"}));
  EXPECT_EQ(Lines(U"abc", 0), (L{U"a", U"b", U"c"}));  // each line holds at least one character
}

// Only the lines asked for are made, however long the text.
TEST(WrapText, StopsAfterMaxLines) {
  const std::u32string text(10 << 20, U'x');
  auto lines = WrapText(text, [](char32_t) { return 10.0f; }, 100, 3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2].begin, 20u);
  EXPECT_EQ(lines[2].end, 30u);
  EXPECT_EQ(WrapText(U"a\nb\nc", [](char32_t) { return 10.0f; }, 100, 2).size(), 2u);
  EXPECT_EQ(WrapText(U"a\nb", [](char32_t) { return 10.0f; }, 100, 5).size(), 2u);
}

TEST(WrapText, WidthsAndNoLostCharacters) {
  auto lines = WrapText(U"ab cd ef", [](char32_t) { return 10.0f; }, 50);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].width, 50);
  EXPECT_EQ(lines[1].width, 20);
  // Damaged input of any kind: lines stay in order and every character
  // other than a dropped space or line break lands in exactly one line.
  std::mt19937 rng(7);
  for (int round = 0; round < 300; ++round) {
    std::string bytes(rng() % 40, '\0');
    for (char& b : bytes) b = char(rng() % 4 == 0 ? ' ' : rng() % 5 == 0 ? '\n' : rng());
    std::u32string text = DecodeUtf8(bytes);
    auto got = WrapText(text, [](char32_t c) { return c < 128 ? 7.0f : 13.0f; }, float(rng() % 60));
    size_t at = 0;
    for (auto& l : got) {
      ASSERT_LE(at, l.begin);
      ASSERT_LE(l.begin, l.end);
      for (size_t k = at; k < l.begin; ++k) ASSERT_TRUE(text[k] == U' ' || text[k] == U'\n');
      at = l.end;
    }
    ASSERT_EQ(at, text.size());
  }
}

}  // namespace
}  // namespace eng
