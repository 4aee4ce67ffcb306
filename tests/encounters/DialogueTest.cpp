// The dialogue manager: every speaker's line and choices, the locks of the
// kinds of passer-by, and the outcome of every choice with its draws.
#include <vector>

#include "EncounterTest.h"
#include "inventory/BagItemGrid.h"
#include "inventory/bag.h"

namespace {

class Dialogue : public EncounterTest {};

TEST_F(Dialogue, EverySpeakerHasItsLineChoicesAndSoundAndPassersByLockAtOnce) {
  struct Case {
    const char* path;
    const char* sound;
    const char* line;
    const char* label1;
    const char* label2;
    const char* locked;  // the line when met again; null: no lock
  } cases[] = {
      {"city/shopman", "sfx/3", "杂货店员: 要啥快买，买完快走！ ", "购买商品", "转身离开", nullptr},
      {"city/wasteman", "sfx/26", "废品回收: 又有什么新的收获！ ", "出售废品", "转身离开", nullptr},
      {"city/tyrantman", "sfx/23", "中东土豪: 阿巴，阿巴，阿巴，阿巴", "先生，请施舍给我点饭钱吧！",
       "看你这么有钱，给我点钱花花", "中东土豪: 阿巴，阿巴，阿巴，阿巴(5分钟过后可交互)"},
      {"city/oldman", "sfx/27", "老头: 小伙子，有什么事情么？", "行行好吧！我已经几天没吃饭了。", "不给钱别怪我不客气",
       "老头: 小伙子，有什么事情么？(5分钟过后可交互)"},
      {"city/youngman", "sfx/27", "青年人: 怎么了？有什么可以帮你?", "赏我一口饭吃吧！", "快把钱给我交出来！",
       "青年人: 怎么了？有什么可以帮你?(5分钟过后可交互)"},
      {"city/youngwoman", "sfx/24", "女青年: 怎么了？有什么可以帮你?", "小姐，行行好吧！", "打劫，快点把身上的东西交出来。",
       "女青年: 怎么了？有什么可以帮你?(5分钟过后可交互)"},
      {"city/workman", "sfx/27", "上班族: 有事快说！上班快迟到了！", "给我点吃的吧！", "打劫，快点把身上的东西交出来。",
       "上班族: 有事快说！上班快迟到了！(5分钟过后可交互)"},
      {"city/beautywoman", "sfx/24", "美女: 有事快说！我还要去约会呢！", "给我点吃的吧！", "打劫，快点把身上的东西交出来。",
       "美女: 有事快说！我还要去约会呢！(5分钟过后可交互)"},
      {"city/badman", "sfx/25", "地头蛇: 要么给钱要么挨揍！把钱交出来！ ", "给钱", "不给钱", nullptr},
      {"gentleman", "sfx/27", "老绅士: 您好！先生有什么事情么？", "先生，可怜可怜我把！", "老东西把钱交出来",
       "老绅士: 您好！先生有什么事情么？（5分钟过后可交互）"},
  };
  // No gentleman walks the city; one stands in for the dialogue's row.
  e().CreateObject("gentleman").tag = "gentleman";
  t.Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    TalkTo(c.path);
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_EQ(TextOf(kLine), c.line);
    EXPECT_EQ(Label1(), c.label1);
    EXPECT_EQ(Label2(), c.label2);
    EXPECT_EQ(Clip(), c.sound);
    Tap(kClose);  // no choice made: the kind stays locked
    EXPECT_FALSE(Shown(kPanel));
    TalkTo(c.path);
    EXPECT_EQ(TextOf(kLine), c.locked ? c.locked : c.line);
    EXPECT_EQ(Label1(), c.locked ? "看视频可再次交互!" : c.label1);
    EXPECT_EQ(Label2(), c.locked ? "转身离开" : c.label2);
    EXPECT_EQ(Clip(), c.sound);
    Tap(kBtn2);  // 转身离开, or the traders' and the thug's second choice
  }
  EXPECT_TRUE(host.Called("showAdInGame(main)"));
}

TEST_F(Dialogue, AKindStaysLockedFor300SecondsSharedByEveryPersonOfIt) {
  TalkTo("city/oldman");
  Tap(kClose);
  Pass(299);
  TalkTo("city/oldman2");  // the other old man shares the lock
  EXPECT_EQ(TextOf(kLine), "老头: 小伙子，有什么事情么？(5分钟过后可交互)");
  Tap(kBtn2);
  Pass(2);
  TalkTo("city/oldman2");
  EXPECT_EQ(TextOf(kLine), "老头: 小伙子，有什么事情么？");
  EXPECT_FALSE(Manager().oldmanstate);  // and locked again
}

TEST_F(Dialogue, ALockAfterAnEarlyUnlockRunsItsOwn300Seconds) {
  TalkTo("city/youngman");
  Tap(kClose);
  Pass(100);
  Manager().shuaxin();  // still touching the young man
  EXPECT_TRUE(Manager().youngmanstate);
  Pass(100);
  TalkTo("city/youngman");  // locked anew at 200 s
  Tap(kClose);
  Pass(150);  // past the first lock's 300 s
  EXPECT_FALSE(Manager().youngmanstate);
  Pass(151);
  EXPECT_TRUE(Manager().youngmanstate);
}

TEST_F(Dialogue, TheVideoChoiceKeepsTheDialogueOpenUntilTheVideoUnlocksTheKind) {
  TalkTo("city/tyrantman");
  Tap(kClose);
  TalkTo("city/tyrantman");
  Tap(kBtn1);  // 看视频可再次交互!
  EXPECT_TRUE(Shown(kPanel));
  EXPECT_TRUE(host.Called("showVideoInGame()"));
  VideoFinished();
  EXPECT_TRUE(Manager().tyrantmanstate);
  EXPECT_FALSE(Shown(kPanel));
  TalkTo("city/tyrantman");
  EXPECT_EQ(Label1(), "先生，请施舍给我点饭钱吧！");
}

TEST_F(Dialogue, NobodyOrAStrangerTouchedOpensNothingAndUnknownLabelsChangeNothing) {
  Manager().showdialog();
  EXPECT_FALSE(Shown(kPanel));
  TalkTo("city/oldman");
  Tap(kClose);
  // A bin touched now: the old man's choices must not come back for it.
  e().BeginContact(Body(), *e().FindWithTag("lajitong3"));
  Manager().showdialog();
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_TRUE(Shown("Canvas/ControlPad/attack1"));

  e().CreateObject("gentleman").tag = "gentleman";
  t.Frames(1);
  TalkTo("gentleman");
  int hp = stats().hp;
  Tap(kBtn1);  // the gentleman's choices have no outcome
  Tap(kBtn2);
  EXPECT_TRUE(Shown(kPanel));
  EXPECT_EQ(Page(), -1);
  EXPECT_EQ(stats().hp, hp);
}

TEST_F(Dialogue, TheTradersOpenTheShopAndBuyTheWaste) {
  TalkTo("city/shopman");
  Tap(kBtn1);
  EXPECT_TRUE(Shown("Canvas/shoppanel"));
  EXPECT_FALSE(Shown(kPanel));
  Tap("Canvas/shoppanel/box/close");

  bag::_instance->GetId(120, 2);  // cardboard, 5 a piece
  bag::_instance->GetId(101, 1);
  prefs().SetInt("money", 5);
  TalkTo("city/wasteman");
  Tap(kBtn1);
  EXPECT_EQ(prefs().GetInt("money"), 15);
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_EQ(bag::_instance->Cell(0)->id, 0);
  EXPECT_EQ(bag::_instance->Cell(1)->id, 101);
}

// Every branch of every choice: the first draw r, the draws after it in
// their order, and what the player is shown.
TEST_F(Dialogue, EveryChoiceDrawsInOrderAndShowsItsOutcome) {
  struct Range {
    int lo, hi;
  };
  struct Case {
    const char* path;
    const char* button;
    int r;
    std::vector<Range> draws;  // after r
    int page;                  // -1: none
    int shown;                 // the draw on the page (amount or item), -1: none
    int hurt;                  // the draw that is the damage, -1: none, -2: 30
    const char* sound;         // the last sound (after a blow, the health read-out's)
  } cases[] = {
      {"city/tyrantman", kBtn1, 3, {{10, 19}}, 0, 0, -1, "sfx/21"},
      {"city/tyrantman", kBtn1, 4, {{10, 19}}, 2, -1, -1, "sfx/36"},
      {"city/tyrantman", kBtn2, 2, {{30, 49}, {10, 19}}, 0, 0, -1, "sfx/21"},
      {"city/tyrantman", kBtn2, 3, {{30, 49}, {10, 19}}, 2, -1, 1, "sfx/34"},
      {"city/tyrantman", kBtn2, 4, {{30, 49}, {10, 19}}, 2, -1, 1, "sfx/34"},
      {"city/tyrantman", kBtn2, 1, {{30, 49}, {10, 19}}, 2, -1, -1, "sfx/36"},
      {"city/workman", kBtn1, 5, {{3, 9}, {101, 124}}, 0, 0, -1, "sfx/21"},
      {"city/workman", kBtn1, 6, {{3, 9}, {101, 124}}, 1, 1, -1, "sfx/27"},
      {"city/beautywoman", kBtn1, 7, {{3, 9}, {101, 124}}, 1, 1, -1, "sfx/24"},
      {"city/beautywoman", kBtn1, 8, {{3, 9}, {101, 124}}, 2, -1, -1, "sfx/36"},
      {"city/workman", kBtn2, 5, {{5, 10}}, 0, 0, -1, "sfx/21"},
      {"city/beautywoman", kBtn2, 6, {{5, 10}}, 2, -1, -1, "sfx/36"},
      {"city/youngman", kBtn1, 2, {{3, 4}, {101, 124}}, 0, 0, -1, "sfx/21"},
      {"city/youngman", kBtn1, 3, {{3, 4}, {101, 124}}, 1, 1, -1, "sfx/27"},
      {"city/youngman", kBtn1, 6, {{3, 4}, {101, 124}}, 1, 1, -1, "sfx/27"},
      {"city/youngman", kBtn1, 7, {{3, 4}, {101, 124}}, 2, -1, -1, "sfx/36"},
      {"city/youngman", kBtn2, 5, {{20, 29}}, 2, -1, 0, "sfx/34"},
      {"city/youngman", kBtn2, 6, {{20, 29}}, 2, -1, -1, "sfx/36"},
      {"city/youngwoman", kBtn1, 3, {{3, 9}, {101, 124}}, 0, 0, -1, "sfx/21"},
      {"city/youngwoman", kBtn1, 5, {{3, 9}, {101, 124}}, 1, 1, -1, "sfx/24"},
      {"city/youngwoman", kBtn1, 6, {{3, 9}, {101, 124}}, 2, -1, -1, "sfx/36"},
      {"city/youngwoman", kBtn2, 1, {{5, 10}}, 0, 0, -1, "sfx/21"},
      {"city/oldman", kBtn1, 5, {{3, 9}}, 0, 0, -1, "sfx/21"},
      {"city/oldman", kBtn1, 6, {{3, 9}}, 2, -1, -1, "sfx/36"},
      {"city/oldman", kBtn2, 4, {{5, 9}, {10, 19}}, 2, -1, 1, "sfx/34"},
      {"city/oldman", kBtn2, 3, {{5, 9}, {10, 19}}, 0, 0, -1, "sfx/21"},
      {"city/oldman", kBtn2, 5, {{5, 9}, {10, 19}}, 2, -1, -1, "sfx/36"},
      {"city/badman", kBtn2, 5, {}, -1, -1, -2, "sfx/34"},
      {"city/badman", kBtn2, 6, {}, -1, -1, -1, "sfx/25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.button + " r=" + std::to_string(c.r));
    Manager().shuaxin();
    stats().hp = 100;
    TalkTo(c.path);
    int coins = int(At("Canvas")->childCount());
    eng::RandomSource draws(0);
    Choose(c.button, c.r, &draws);
    std::vector<int> v;
    for (Range d : c.draws) v.push_back(draws.Range(d.lo, d.hi));
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_EQ(Page(), c.page);
    if (c.page == 0) {
      EXPECT_EQ(Amount(), std::to_string(v[c.shown]));
    }
    if (c.page == 1) {
      EXPECT_EQ(Panel().itemid, v[c.shown]);
    }
    int damage = c.hurt == -2 ? 30 : c.hurt >= 0 ? v[c.hurt] : 0;
    EXPECT_EQ(stats().hp, 100 - damage);
    EXPECT_EQ(Clip(), c.sound);
    // The coin effect goes with money given by a passer-by's hand, not the tycoon's.
    bool fly = c.page == 0 && std::string(c.path) != "city/tyrantman";
    EXPECT_EQ(int(At("Canvas")->childCount()), coins + fly);
    if (Shown(kBegging)) Tap(std::string(kBegging) + "/likai");
    t.Frames(60);
  }
}

TEST_F(Dialogue, TheThugTakesFiftyFromWhoeverHasItElseTossesACoin) {
  prefs().SetInt("money", 50);
  TalkTo("city/badman");
  Choose(kBtn1, 1);
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(Amount(), "-50");
  EXPECT_EQ(stats().hp, 100);
  Tap(std::string(kBegging) + "/money/getmoney");
  EXPECT_EQ(prefs().GetInt("money"), 0);

  prefs().SetInt("money", 49);
  for (int r : {6, 5}) {
    SCOPED_TRACE(r);
    TalkTo("city/badman");
    Choose(kBtn1, r);
    EXPECT_EQ(Page(), -1);
    EXPECT_EQ(stats().hp, r == 5 ? 70 : 100);
    EXPECT_EQ(prefs().GetInt("money"), 49);
  }
}

// Outcomes go by the choice, not by its words: in English the same taps
// give the same outcomes, and a dialogue open when the language changes
// is re-worded.
TEST_F(Dialogue, InEnglishTheSameChoicesGiveTheSameOutcomes) {
  TalkTo("city/youngman");
  EXPECT_EQ(Label2(), "快把钱给我交出来！");
  prefs().SetString("setting_language", "en");
  t.Frames(1);
  EXPECT_EQ(TextOf(kLine), "Young man: What's up? Can I help you?");
  EXPECT_EQ(Label2(), "Hand over your money, now!");
  stats().hp = 100;
  eng::RandomSource draws(0);
  Choose(kBtn2, 5, &draws);
  EXPECT_EQ(stats().hp, 100 - draws.Range(20, 29));
  t.Frames(60);
  TalkTo("city/shopman");
  EXPECT_EQ(Label1(), "Buy something");
  Tap(kBtn1);
  EXPECT_TRUE(Shown("Canvas/shoppanel"));
}

TEST_F(Dialogue, ABeatingHurtsForHalfASecondAndTheStrikerIdlesAfterIt) {
  TalkTo("city/oldman2");  // not the old man at the path "city/oldman"
  Choose(kBtn2, 4);
  EXPECT_EQ(Param("city/oldman2", "tyrantmanstate"), 1);
  EXPECT_EQ(Param("Player", "state"), 6);
  Wait(0.55f);
  EXPECT_EQ(Param("Player", "state"), 0);
  EXPECT_EQ(Param("city/oldman2", "tyrantmanstate"), 1);
  Wait(0.3f);
  EXPECT_EQ(Param("city/oldman2", "tyrantmanstate"), 0);
}

}  // namespace
