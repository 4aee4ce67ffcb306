// The save-slot menu as a player uses it: taps on the scene "Main" at
// 1280x720, with the shipped banned-word list.
#include "GameTest.h"
#include "engine/world/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextEntry.h"
#include "persistence/PlayerState.h"
#include "persistence/SlotData.h"

namespace {

// Plays the save-slot menu and checks what is shown, what is written to the prefs and which scene
// runs. A new game, a continued one and a revived one all fill the player's prefs and show the
// loading panel, and the city follows about five seconds later. Each slot is one string under
// data1 to data3, which FilledMenu writes before it loads the scene. The list sets itself up only
// after it is shown, so OpenList comes before any tap on a slot.
const std::string kDead = "阿强/0/40/30/250/101,2/20261201/a/b/c/d/e/f/g/h/i/j";
// Slashes divide the fields: name, hp, hungry, water, money, bag, day, then ten more. An hp of 70
// makes this player a living one, where kDead has 0.
const std::string kAlive = "小红/70/60/50/9/0/20261201/0/0/0/0/0/0/0/0/0/0";

class Menu : public GameTest {
 protected:
  void SetUp() override { Load("Main"); }
  void OpenList() {
    Tap("Canvas/main1/play");
    t.Frames(1);  // the list sets itself up the frame after it is shown
  }
  eng::TextEntry& entry() { return *At("Canvas/createname/box/playname")->Get<eng::TextEntry>(); }
  // Goes the whole way a player goes, by slot 1. The name passes through the entry, so a banned
  // word would already be masked when start is tapped.
  void TypeName(const std::string& name) {
    OpenList();
    Tap("Canvas/main2/dataobj1/empty");
    Tap("Canvas/createfile/box/typename");
    Tap("Canvas/createname/box/playname");
    entry().SetText(name);
    Tap("Canvas/createname/box/start");
  }
  // Asks whether the keys exist, because a missing number reads as 0 and would look like a stored
  // one. It holds only in tests that have not written these keys themselves.
  void ExpectNothingStarted() {
    EXPECT_FALSE(prefs().Has("playername"));
    EXPECT_FALSE(prefs().Has("hp"));
    EXPECT_FALSE(Shown("Canvas/loading"));
  }
};

TEST_F(Menu, OpensOnTheTitleAndShowsEmptySlots) {
  EXPECT_TRUE(Shown("Canvas/main1"));
  for (const char* p : {"Canvas/main2", "Canvas/createfile", "Canvas/createname", "Canvas/loading"})
    EXPECT_FALSE(Shown(p)) << p;
  OpenList();
  EXPECT_FALSE(Shown("Canvas/main1"));
  EXPECT_TRUE(Shown("Canvas/main2"));
  for (int n = 1; n <= 3; ++n) {
    std::string entry = "Canvas/main2/dataobj" + std::to_string(n);
    EXPECT_TRUE(Shown(entry + "/empty")) << n;
    EXPECT_FALSE(Shown(entry + "/filled")) << n;
  }
  EXPECT_EQ(At("Audio")->Get<eng::AudioSource>()->clip, "sfx/1");
}

TEST_F(Menu, NewGameWithTheDefaultNameStartsTheCityAfterFiveSeconds) {
  OpenList();
  Tap("Canvas/main2/dataobj2/empty");
  EXPECT_TRUE(Shown("Canvas/createfile"));
  EXPECT_EQ(prefs().GetInt("data"), 2);
  EXPECT_TRUE(host.Called("showAdInGame(main)"));
  EXPECT_EQ(At("Audio")->Get<eng::AudioSource>()->clip, "sfx/5");

  Tap("Canvas/createfile/box/default");
  EXPECT_FALSE(Shown("Canvas/createfile"));
  EXPECT_TRUE(Shown("Canvas/loading"));
  // A default SlotRecord is the state of a new game, so the name is all that has to be filled in.
  SlotRecord expected;
  expected.playername = "玩家2";
  EXPECT_EQ(ReadPlayerState(prefs()), expected);

  // The two waits lie on either side of five seconds: still the menu after 4.9, the city after
  // 5.1.
  Wait(4.9f);
  EXPECT_EQ(e().sceneName(), "Main");
  Wait(0.2f);
  EXPECT_EQ(e().sceneName(), "game");
}

TEST_F(Menu, DefaultNameFollowsTheChosenSlot) {
  struct Case {
    int data;
    const char* name;
  } cases[] = {{1, "玩家1"}, {2, "玩家2"}, {3, "玩家3"}, {0, "玩家3"}};
  for (auto c : cases) {
    prefs().SetInt("data", c.data);
    // Sent as a message rather than by taps, so that a slot number of 0 can be tried as well. It
    // gets the same name as slot 3.
    At("Canvas")->Send("createnewname");
    EXPECT_EQ(prefs().GetString("playername"), c.name) << c.data;
  }
}

TEST_F(Menu, TypedNameStartsTheGame) {
  TypeName("小明");
  EXPECT_TRUE(t.Logged("输入名字小明"));
  EXPECT_EQ(prefs().GetString("playername"), "小明");
  EXPECT_EQ(prefs().GetInt("hp"), 100);
  EXPECT_EQ(prefs().GetString("bagdata"), "0");
  EXPECT_TRUE(Shown("Canvas/loading"));
}

TEST_F(Menu, RefusedNamesShowTheirNoticeForOneSecondAndStartNothing) {
  // A slash is refused along with the banned words because it divides the fields of a stored slot:
  // "a/b" would push every field after the name along by one.
  struct Case {
    const char* name;
    const char* notice;
  } cases[] = {{"", "Canvas/tishi"}, {"大傻逼", "Canvas/mingan"}, {"a/b", "Canvas/mingan"}, {"fuck", "Canvas/mingan"}};
  At("Canvas/createname")->SetActive(true);
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    // The shown text is what the menu reads; typing would mask a banned word first.
    At("Canvas/createname/box/playname/text")->Get<eng::Text>()->text = c.name;
    At("Canvas")->Send("playgame");
    t.Frames(1);
    EXPECT_TRUE(Shown(c.notice));
    ExpectNothingStarted();
    // Outlasts the notice's one second, and leaves the screen clear of it for the next case.
    Wait(1.05f);
    EXPECT_FALSE(Shown(c.notice));
  }
}

TEST_F(Menu, EveryBannedWordInTheNameIsReported) {
  At("Canvas/createname")->SetActive(true);
  // Typed through the entry this would be masked, so set the shown text.
  At("Canvas/createname/box/playname/text")->Get<eng::Text>()->text = "傻逼fuck";
  At("Canvas")->Send("playgame");
  // Both words have to be logged, so the check may not stop at the first one it finds.
  EXPECT_TRUE(t.Logged("===========傻逼"));
  EXPECT_TRUE(t.Logged("===========fuck"));
  EXPECT_TRUE(Shown("Canvas/mingan"));
  ExpectNothingStarted();
}

TEST_F(Menu, TypingMasksEveryBannedWordWhereverItOccurs) {
  // One star stands for one character, not one byte: "fuck傻逼" becomes 4 + 2 = 6 stars. Case is
  // ignored, and letters around a word stay, so "Fuckfucker" keeps its "er".
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"你是傻逼吗傻逼", "你是**吗**"},
      {"fuck傻逼", "******"},
      {"Fuckfucker", "********er"},
      {"小明", "小明"},
  };
  At("Canvas/createname")->SetActive(true);
  for (auto c : cases) {
    entry().SetText(c.typed);
    EXPECT_EQ(entry().text(), c.shown) << c.typed;
    // The label has to show the masked text too, since that is what the menu reads as the name.
    EXPECT_EQ(TextOf("Canvas/createname/box/playname/text"), c.shown) << c.typed;
  }
}

TEST_F(Menu, TheShippedListHasNoEmptyOrPaddedWords) {
  const std::string list = eng::Assets(CURBSIDE_ASSETS).Text("banned_words.txt").value();
  ASSERT_FALSE(list.empty());
  size_t start = 0;
  // The bound includes the list's length on purpose: after a comma at the very end, start equals
  // the length, and the empty word found there fails the test.
  while (start <= list.size()) {
    // With no comma left, find returns npos, which is larger than any length, so the last word
    // ends where the list does.
    size_t end = std::min(list.find(',', start), list.size());
    std::string word = list.substr(start, end - start);
    EXPECT_FALSE(word.empty()) << "at " << start;
    EXPECT_EQ(word.find_first_of(" \t\r\n/"), std::string::npos) << word;
    start = end + 1;
  }
}

// Boxes that only share an edge do not overlap: spans of 0 to 10 and 10 to 20 give false, because
// 10 < 10 is false.
bool Overlap(const eng::UiBox& a, const eng::UiBox& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A notice comes up over the open name panels; it must leave their buttons
// free to see and tap, and stay on the screen.
TEST_F(Menu, NoticesCoverNoButtonOfTheOpenPanels) {
  for (const char* panel : {"Canvas/createfile", "Canvas/createname"}) At(panel)->SetActive(true);
  const eng::UiBox screen = eng::CanvasBox(e().screen());
  for (const char* notice : {"Canvas/tishi", "Canvas/mingan"}) {
    SCOPED_TRACE(notice);
    At(notice)->SetActive(true);
    eng::UiBox box;
    ASSERT_TRUE(eng::BoxOf(e(), *At(notice), &box));
    EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max));
    int buttons = 0;
    eng::WalkUi(e(), [&](eng::Object& o, const eng::UiBox& b) {
      // Counts only buttons lying directly in a panel's box, which leaves out those elsewhere in
      // the menu.
      if (!o.Get<eng::Button>() || !o.parent() || o.parent()->name() != "box") return;
      ++buttons;
      EXPECT_FALSE(Overlap(box, b)) << o.parent()->parent()->name() << "/" << o.name();
    });
    // Guards against a pass with nothing compared, for instance after the box objects are renamed.
    EXPECT_GT(buttons, 0);
    At(notice)->SetActive(false);
  }
}

// The loading bar and its text keep a margin from the screen's sides,
// held either way.
TEST_F(Menu, TheLoadingBarKeepsClearOfTheScreensSides) {
  for (eng::ScreenSize size : {eng::ScreenSize{1280, 720}, eng::ScreenSize{720, 1280}}) {
    SCOPED_TRACE(size.width);
    e().screen() = size;
    At("Canvas/loading")->SetActive(true);
    t.Frames(1);
    const eng::UiBox screen = eng::CanvasBox(e().screen());
    for (const char* path : {"Canvas/loading/bar", "Canvas/loading/text"}) {
      eng::UiBox box;
      ASSERT_TRUE(eng::BoxOf(e(), *At(path), &box));
      // Both boxes are in canvas units, so the margin of 40 is not a number of screen pixels.
      EXPECT_GE(box.min.x - screen.min.x, 40) << path;
      EXPECT_GE(screen.max.x - box.max.x, 40) << path;
    }
  }
}

class FilledMenu : public Menu {
 protected:
  // Replaces the base SetUp instead of calling it, because the slots have to be stored before the
  // menu is loaded. Slot 2 is left empty for comparison.
  void SetUp() override {
    prefs().SetString("data1", kDead);
    prefs().SetString("data3", kAlive);
    Load("Main");
    OpenList();
  }
};

TEST_F(FilledMenu, FilledSlotsShowTheirNameAndDeadMark) {
  EXPECT_TRUE(Shown("Canvas/main2/dataobj1/filled"));
  EXPECT_FALSE(Shown("Canvas/main2/dataobj1/empty"));
  // "#0" and "#1" pick children by position, here the name and the dead mark, so reordering a
  // slot's children breaks these paths.
  EXPECT_EQ(TextOf("Canvas/main2/dataobj1/filled/#0"), "阿强");
  EXPECT_TRUE(Shown("Canvas/main2/dataobj1/filled/#1"));
  EXPECT_TRUE(Shown("Canvas/main2/dataobj2/empty"));
  EXPECT_EQ(TextOf("Canvas/main2/dataobj3/filled/#0"), "小红");
  EXPECT_FALSE(Shown("Canvas/main2/dataobj3/filled/#1"));
  EXPECT_TRUE(t.Logged("存档1名字====阿强"));
  EXPECT_TRUE(t.Logged("有存档3"));
}

// A stored name longer than the entry takes (a damaged or hostile store) is
// read cut to what the entry takes, which fits on the slot's line.
TEST_F(Menu, StoredNamesLongerThanTheEntryTakesAreCutShort) {
  // The limit is ten characters, not bytes: ten of these Chinese characters take 30 bytes in UTF-8
  // and stay whole, and an eleventh is dropped. The last name is over ten million letters long.
  const std::pair<std::string, std::string> cases[] = {
      {"一二三四五六七八九十", "一二三四五六七八九十"},
      {"一二三四五六七八九十百", "一二三四五六七八九十"},
      {std::string(10 << 20, 'x'), "xxxxxxxxxx"},
  };
  for (const auto& [stored, shown] : cases) {
    prefs().SetString("data2", stored + "/100/100/100/0/0/20261222/0/0/0/0/0/0/0/0/0/0");
    SlotNumber(2)->initial();
    Load("Main");
    OpenList();
    // The message takes only the start of the stored name, so a failure does not print megabytes.
    EXPECT_EQ(TextOf("Canvas/main2/dataobj2/filled/name"), shown) << stored.substr(0, 40);
  }
}

// The longest name the entry takes, in full-width characters (one em each),
// fits on one line of the slot's name, clear of the dead mark below it.
TEST_F(FilledMenu, TheLongestNameFitsOnItsLineAboveTheDeadMark) {
  const int limit = entry().characterLimit;
  // With a limit of 0 the width below would come to 0 and fit anywhere.
  ASSERT_GT(limit, 0);
  eng::UiBox name, dead;
  ASSERT_TRUE(eng::BoxOf(e(), *At("Canvas/main2/dataobj1/filled/name"), &name));
  ASSERT_TRUE(eng::BoxOf(e(), *At("Canvas/main2/dataobj1/filled/dead"), &dead));
  const int fontSize = At("Canvas/main2/dataobj1/filled/name")->Get<eng::Text>()->fontSize;
  // A full-width character is as wide as the font size, so ten at size 20, say, need 200 units
  // before scaling.
  EXPECT_LE(limit * fontSize * name.scale.x, name.size().x);
  EXPECT_LE(fontSize * name.scale.y, name.size().y);
  EXPECT_FALSE(Overlap(name, dead));
}

TEST_F(FilledMenu, DeadSlotOffersReviveInsteadOfContinue) {
  Tap("Canvas/main2/dataobj1/filled");
  EXPECT_TRUE(Shown("Canvas/continuefile"));
  EXPECT_EQ(prefs().GetInt("data"), 1);
  EXPECT_FALSE(Shown("Canvas/continuefile/#3"));
  EXPECT_TRUE(Shown("Canvas/continuefile/#5"));
  // The title is read a frame after the tap, while the buttons are already right when the tap
  // returns.
  t.Frames(1);
  EXPECT_EQ(TextOf("Canvas/continuefile/title"), "复活存档");
  Tap("Canvas/continuefile/close");
  Tap("Canvas/main2/dataobj3/filled");
  EXPECT_TRUE(Shown("Canvas/continuefile/#3"));
  EXPECT_FALSE(Shown("Canvas/continuefile/#5"));
  t.Frames(1);
  EXPECT_EQ(TextOf("Canvas/continuefile/title"), "继续游戏");
}

// A filled slot's face tells its health, money and last day, and speaks of
// reviving when the player is dead.
TEST_F(FilledMenu, SlotFacesShowTheStateAndSpeakOfRevivingWhenDead) {
  const struct {
    const char* face;
    const char* details;
    const char* hint;
  } cases[] = {{"Canvas/main2/dataobj1/filled/", "生命 0    金钱 250\n2026.12.01", "点击复活"},
               {"Canvas/main2/dataobj3/filled/", "生命 70    金钱 9\n2026.12.01", "点击继续"}};
  // The day is stored as one number and shown in parts: 20261201 becomes 2026.12.01.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    EXPECT_EQ(TextOf(std::string(c.face) + "details"), c.details);
    EXPECT_EQ(TextOf(std::string(c.face) + "hint"), c.hint);
  }
  // The dead slot's face is tinted apart from the living one's.
  auto tint = [&](const char* path) { return At(path)->Get<eng::Image>()->color; };
  EXPECT_NE(tint("Canvas/main2/dataobj1/filled"), tint("Canvas/main2/dataobj3/filled"));
}

TEST_F(FilledMenu, ContinueCopiesTheSlotAndLoads) {
  Tap("Canvas/main2/dataobj3/filled");
  Tap("Canvas/continuefile/continue");
  // The whole state is compared, so a field that is lost or swapped on the way from the slot also
  // fails.
  EXPECT_EQ(ReadPlayerState(prefs()), *FromSlotString(kAlive));
  EXPECT_TRUE(Shown("Canvas/loading"));
  Wait(5.1f);
  EXPECT_EQ(e().sceneName(), "game");
}

TEST_F(FilledMenu, ReviveWaitsForTheFinishedVideo) {
  Tap("Canvas/main2/dataobj1/filled");
  Tap("Canvas/continuefile/revive");
  EXPECT_TRUE(host.Called("showVideoInGame()"));
  EXPECT_FALSE(prefs().Has("hp"));  // the video is not finished yet
  // The finished video is reported by a message to AdBridge. Asking the host to show it changes
  // nothing by itself, and the revival is checked after the next frame.
  e().PostMessage("AdBridge", "viewsuccess", std::nullopt);
  t.Frames(1);
  SlotRecord expected = *FromSlotString(kDead);
  // The three values are set to 30, not raised to at least 30, so the stored 40 comes down. Money,
  // bag and the rest stay as they were in the slot.
  expected.hp = expected.hungry = expected.water = 30;
  EXPECT_EQ(ReadPlayerState(prefs()), expected);
  EXPECT_TRUE(Shown("Canvas/loading"));
}

TEST_F(FilledMenu, DeleteAsksFirstThenReloadsTheMenuOnTheSlotListWithThatSlotEmpty) {
  // Marks the state of the current player, which deleting a slot must leave alone.
  prefs().SetInt("hp", 12);
  Tap("Canvas/main2/dataobj1/filled");
  Tap("Canvas/continuefile/delete");
  EXPECT_TRUE(Shown("Canvas/deleteconfirm"));
  EXPECT_TRUE(prefs().Has("data1"));  // nothing is gone before the yes
  Tap("Canvas/deleteconfirm/yes");
  t.Frames(1);
  EXPECT_FALSE(prefs().Has("data1"));
  EXPECT_EQ(prefs().GetString("data3"), kAlive);
  EXPECT_EQ(prefs().GetInt("hp"), 12);
  EXPECT_FALSE(Shown("Canvas/main1"));  // a fresh menu, on the slot list
  // Gives the reloaded list the frame it needs to set up its slots before they are checked.
  t.Frames(1);
  EXPECT_TRUE(Shown("Canvas/main2/dataobj1/empty"));
  EXPECT_TRUE(Shown("Canvas/main2/dataobj3/filled"));
}

}  // namespace
