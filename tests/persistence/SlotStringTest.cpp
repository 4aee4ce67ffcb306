// The slot string: its writer and reader together, and the reader against
// damaged text.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "persistence/SlotRecord.h"

namespace {

SlotRecord Played() {
  SlotRecord r;
  r.playername = "小明 the 2nd";
  r.hp = 0;
  r.hungry = -5;
  r.water = INT_MAX;
  r.money = INT_MIN;
  r.bagdata = "101,3;0,0;117,1";
  r.today = 20261222;
  r.lajixiang = {"", "1,2,3", "0", "x"};
  r.lajitong = {"0", "", "", "104;105", "0", "全"};
  return r;
}

TEST(SlotString, NewGameIsWrittenAsSeventeenPlainPieces) {
  SlotRecord r;
  r.playername = "玩家1";
  EXPECT_EQ(ToSlotString(r), "玩家1/100/100/100/0/0/20210309/0/0/0/0/0/0/0/0/0/0");
}

TEST(SlotString, ReadsBackExactlyWhatWasWritten) {
  for (const SlotRecord& r : {SlotRecord{}, Played()}) {
    auto back = FromSlotString(ToSlotString(r));
    ASSERT_TRUE(back) << ToSlotString(r);
    EXPECT_EQ(*back, r) << ToSlotString(r);
  }
}

TEST(SlotString, PiecesAfterTheSeventeenthAreIgnored) {
  auto r = FromSlotString("a/1/2/3/4/b/5/c/d/e/f/g/h/i/j/k/l/extra/more");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->playername, "a");
  EXPECT_EQ(r->money, 4);
  EXPECT_EQ(r->lajitong[5], "l");
}

// A name longer than the name entry takes (an old or damaged store) reads
// as its first ten characters, so the next save is short again.
TEST(SlotString, HugeStoredNameIsCutToWhatTheEntryTakes) {
  const std::string rest = "/80/70/60/250/0/20261222/0/0/0/0/0/0/0/0/0/0";
  const std::pair<std::string, std::string> cases[] = {
      {"阿强" + std::string(10 << 20, 'x'), "阿强xxxxxxxx"},
      {"一二三四五六七八九十十一", "一二三四五六七八九十"},
      {"一二三四五六七八九十", "一二三四五六七八九十"},
  };
  for (const auto& [name, kept] : cases) {
    auto r = FromSlotString(name + rest);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->playername, kept);
    EXPECT_EQ(r->money, 250);
    EXPECT_EQ(ToSlotString(*r), kept + rest);
  }
}

TEST(SlotString, DamagedTextIsRefusedWhole) {
  const char* cases[] = {
      "",                                             // nothing at all
      "玩家1/100/100/100/0/0/20210309/0/0/0/0/0/0/0/0/0",  // 16 pieces
      "玩家1",                                        // one piece
      "玩家1/abc/100/100/0/0/20210309/0/0/0/0/0/0/0/0/0/0",  // hp not a number
      "玩家1/100/100/100/0/0/2021-03-09/0/0/0/0/0/0/0/0/0/0",  // today not a number
      "玩家1/100//100/0/0/20210309/0/0/0/0/0/0/0/0/0/0",      // empty int piece
      "玩家1/1.5/100/100/0/0/20210309/0/0/0/0/0/0/0/0/0/0",   // not whole
      "玩家1/ 100/100/100/0/0/20210309/0/0/0/0/0/0/0/0/0/0",  // space
      "玩家1/+100/100/100/0/0/20210309/0/0/0/0/0/0/0/0/0/0",  // sign other than "-"
      "玩家1/100/100/100/2147483648/0/20210309/0/0/0/0/0/0/0/0/0/0",  // past 32 bits
      "玩家1/100/100/100/-/0/20210309/0/0/0/0/0/0/0/0/0/0",   // a lone "-"
  };
  for (const char* text : cases) EXPECT_FALSE(FromSlotString(text)) << text;
}

// Random damage to good strings: the reader refuses or gives a record that
// survives its own round trip; it never reads out of bounds (run under ASan).
TEST(SlotString, SurvivesRandomDamage) {
  const std::string seeds[] = {ToSlotString(SlotRecord{}), ToSlotString(Played())};
  const char alphabet[] = "/-0123456789a\xe7\x8e\xa9\xff";
  std::mt19937 rng(7);
  int accepted = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string s = seeds[round % 2];
    int edits = 1 + int(rng() % 4);
    for (int k = 0; k < edits; ++k) {
      size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
      switch (rng() % 4) {
        case 0: s.insert(s.begin() + at, alphabet[rng() % (sizeof alphabet - 1)]); break;
        case 1: if (at < s.size()) s.erase(at, 1 + rng() % 3); break;
        case 2: if (at < s.size()) s[at] = alphabet[rng() % (sizeof alphabet - 1)]; break;
        case 3: s.resize(at); break;
      }
    }
    if (auto r = FromSlotString(s)) {
      ++accepted;
      auto again = FromSlotString(ToSlotString(*r));
      ASSERT_TRUE(again) << s;
      EXPECT_EQ(*again, *r) << s;
    }
  }
  EXPECT_GT(accepted, 0);  // the damage left some strings readable, so both paths ran
}

}  // namespace
