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

// Texts the game shows: at every width that holds the longest run the rules
// keep together ("「踢」。"), no line starts with a closing mark or ends
// with an opening one, and no character is lost.
TEST(WrapText, ChinesePunctuationStaysWithItsText) {
  const std::u32string closing = U"，。！？、；：」』）…”", opening = U"「『（“";
  const std::u32string texts[] = {
      U"今天的在线奖励都领完了，明天再来吧",
      U"存储空间不足，进度暂时无法保存，正在重试",
      U"“欢迎来到这条街，新来的！最近这里不太平，\n一帮二五仔天天在街上找麻烦……\n小心，他们来了！”",
      U"按 J 出拳，按 K 踢腿；也可以点右下角的「拳」和「踢」。\n连着按，拳脚就连成一串。",
      U"二五仔出手前胸口会闪橙色：按住 L，或者按住「挡」，\n就能挡下这一击；也可以赶紧躲开。",
  };
  for (const std::u32string& text : texts) {
    for (int chars = 4; chars <= 30; ++chars) {
      auto lines = Lines(text, 10.0f * float(chars));
      std::u32string joined;
      for (size_t n = 0; n < lines.size(); ++n) {
        const std::u32string& l = lines[n];
        ASSERT_LE(l.size(), size_t(chars));
        if (l.empty()) continue;
        if (n > 0) {
          EXPECT_EQ(closing.find(l.front()), std::u32string::npos) << chars << " a line " << n;
        }
        EXPECT_EQ(opening.find(l.back()), std::u32string::npos) << chars << " a line " << n;
        joined += l;
      }
      std::u32string want;
      for (char32_t c : text)
        if (c != U'\n' && c != U' ') want += c;
      std::erase(joined, U' ');
      EXPECT_EQ(joined, want) << chars;
    }
  }
  // The comma goes down with the character before it.
  using L = std::vector<std::u32string>;
  EXPECT_EQ(Lines(U"今天的在线奖励都领完了，明天再来吧", 110), (L{U"今天的在线奖励都领完", U"了，明天再来吧"}));
  EXPECT_EQ(Lines(U"点「拳」和「踢」", 30), (L{U"点", U"「拳」", U"和", U"「踢」"}));
}

// A break is worked out from the text around it, however far into a long
// text it comes.
TEST(WrapText, BreaksFarIntoALongText) {
  std::u32string text;
  for (int i = 0; i < 2000; ++i) text += U"人心难测，换个人再试试吧。";
  auto lines = Lines(text, 50);
  const std::u32string closing = U"，。";
  for (size_t n = 1; n < lines.size(); ++n) ASSERT_EQ(closing.find(lines[n].front()), std::u32string::npos) << n;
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
