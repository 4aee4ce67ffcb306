// Save slots in the menu scene: loading once per process, damaged strings,
// delete, and the two copies between a slot and the player state.
#include "GameTest.h"
#include "persistence/Main.h"
#include "persistence/PlayerState.h"
#include "persistence/SlotData.h"
#include "persistence/savedata.h"

namespace {

const std::string kSlot2 = "阿强/0/40/30/250/101,2/20261201/a/b/c/d/e/f/g/h/i/j";

class Slots : public GameTest {
 protected:
  Main& menu() { return *At("Canvas")->Get<Main>(); }
};

TEST_F(Slots, FirstRunGivesThreeEmptySlotsAtTheirDefaults) {
  Load("Main");
  for (int n = 1; n <= 3; ++n) {
    ASSERT_NE(SlotNumber(n), nullptr) << n;
    EXPECT_EQ(SlotNumber(n)->record, SlotRecord{}) << n;
  }
  EXPECT_EQ(SlotNumber(0), nullptr);
  EXPECT_EQ(SlotNumber(4), nullptr);
}

TEST_F(Slots, StoredStringLoadsWithTheSlotsOwnLogLine) {
  prefs().SetString("data2", kSlot2);
  prefs().SetString("data3", "x/1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16");
  Load("Main");
  const SlotRecord& r = SlotNumber(2)->record;
  EXPECT_EQ(r.playername, "阿强");
  EXPECT_EQ(r.hp, 0);
  EXPECT_EQ(r.money, 250);
  EXPECT_EQ(r.today, 20261201);
  EXPECT_EQ(r.lajitong[5], "j");
  EXPECT_EQ(ToSlotString(r), kSlot2);
  EXPECT_TRUE(t.Logged("222222222222222" + kSlot2));
  EXPECT_TRUE(t.Logged("3333333333x/1/2"));
}

TEST_F(Slots, DamagedStringLeavesTheSlotEmptyWithAWarning) {
  prefs().SetString("data1", "阿强/100/abc/100/0/0/20210309/0/0/0/0/0/0/0/0/0/0");
  prefs().SetString("data3", "阿强/100/100");
  Load("Main");
  EXPECT_EQ(SlotNumber(1)->record, SlotRecord{});
  EXPECT_EQ(SlotNumber(3)->record, SlotRecord{});
  EXPECT_TRUE(t.Logged("data1: damaged slot string"));
  EXPECT_TRUE(t.Logged("data3: damaged slot string"));
  EXPECT_TRUE(prefs().Has("data1"));  // left for the next save to replace
}

TEST_F(Slots, ALaterLoadKeepsTheFirstSlotObjectsAndTheirRecords) {
  Load("Main");
  SlotData* first = SlotNumber(1);
  first->record.money = 77;  // in memory only: a reload must not read the store again
  e().LoadScene("Main");
  t.Frames(2);
  EXPECT_EQ(SlotNumber(1), first);
  EXPECT_EQ(SlotNumber(1)->record.money, 77);
  int slotObjects = 0;
  e().ForEachObject([&](eng::Object& o) { slotObjects += o.name() == "data1"; });
  EXPECT_EQ(slotObjects, 1);
}

// The menu left before its first frame: its slot objects go with it (they had
// not set up yet), so the copies of the new load must take over and load.
TEST_F(Slots, ALoadBeforeTheFirstFrameStillLeavesLoadedSlots) {
  prefs().SetString("data2", kSlot2);
  std::string error;
  ASSERT_TRUE(e().LoadSceneNow("Main", &error)) << error;
  ASSERT_TRUE(e().LoadSceneNow("Main", &error)) << error;
  t.Frames(1);
  for (int n = 1; n <= 3; ++n) ASSERT_NE(SlotNumber(n), nullptr) << n;
  EXPECT_EQ(ToSlotString(SlotNumber(2)->record), kSlot2);
  int slotObjects = 0;
  e().ForEachObject([&](eng::Object& o) { slotObjects += o.name() == "data2"; });
  EXPECT_EQ(slotObjects, 1);
}

TEST_F(Slots, DeleteClearsOnlyThatSlot) {
  prefs().SetString("data1", "一/1/1/1/1/0/1/0/0/0/0/0/0/0/0/0/0");
  prefs().SetString("data2", kSlot2);
  prefs().SetString("data3", "三/3/3/3/3/0/3/0/0/0/0/0/0/0/0/0/0");
  prefs().SetInt("hp", 12);
  prefs().SetString("playername", "阿强");
  Load("Main");
  SlotNumber(2)->del();
  EXPECT_FALSE(prefs().Has("data2"));
  EXPECT_EQ(SlotNumber(2)->record, SlotRecord{});
  EXPECT_EQ(SlotNumber(1)->record.playername, "一");
  EXPECT_TRUE(prefs().Has("data1"));
  EXPECT_TRUE(prefs().Has("data3"));
  EXPECT_EQ(prefs().GetInt("hp"), 12);
  EXPECT_EQ(prefs().GetString("playername"), "阿强");
}

TEST_F(Slots, ContineCopiesTheChosenSlotIntoThePlayerState) {
  prefs().SetString("data2", kSlot2);
  prefs().SetString("lajitong7", "kept");
  Load("Main");
  prefs().SetInt("data", 2);
  menu().contine();
  SlotRecord expected = *FromSlotString(kSlot2);
  EXPECT_EQ(ReadPlayerState(prefs()), expected);
  EXPECT_EQ(prefs().GetString("lajitong7"), "kept");  // not part of a slot

  // Switching to another slot's game replaces every key of the record.
  prefs().SetInt("data", 1);
  menu().contine();
  EXPECT_EQ(ReadPlayerState(prefs()), SlotRecord{});
}

TEST_F(Slots, ContineWithNoSlotChosenWritesNothing) {
  Load("Main");
  for (int data : {0, 4, -1}) {
    prefs().SetInt("data", data);
    menu().contine();
    EXPECT_FALSE(prefs().Has("hp")) << data;
    EXPECT_FALSE(prefs().Has("playername")) << data;
  }
}

class Saver : public GameTest {
 protected:
  void SetUp() override {
    Load("Main");
    e().LoadScene("game");
    t.Frames(1);
    ASSERT_EQ(e().sceneName(), "game");
  }
  savedata& saver() { return *At("savedata")->Get<savedata>(); }
  void PlayerState(const std::string& name, int money) {
    prefs().SetString("playername", name);
    prefs().SetInt("money", money);
  }
};

TEST_F(Saver, CopiesThePlayerStateIntoTheChosenSlotEveryThreeSeconds) {
  prefs().SetInt("data", 3);
  PlayerState("阿强", 5);
  Wait(2.9f);
  EXPECT_FALSE(prefs().Has("data3"));
  Wait(0.2f);
  SlotRecord saved = ReadPlayerState(prefs());
  EXPECT_EQ(prefs().GetString("data3"), ToSlotString(saved));
  EXPECT_EQ(SlotNumber(3)->record, saved);
  EXPECT_FALSE(prefs().Has("data1"));
  EXPECT_FALSE(prefs().Has("data2"));
  EXPECT_LT(saver().time, 0.2f);  // restarted from 0, the excess dropped
}

// A 10 MB stored name costs its bytes once: the saver reads it cut to what
// the name entry takes, so the slot it writes every 3 s is short.
TEST_F(Saver, HugeStoredNameIsSavedCutShort) {
  prefs().SetInt("data", 2);
  PlayerState("阿强" + std::string(10 << 20, 'x'), 5);
  Wait(3.1f);
  EXPECT_EQ(prefs().GetString("data2"), "阿强xxxxxxxx/0/0/0/5//20261222//////////");
  EXPECT_EQ(SlotNumber(2)->record.playername, "阿强xxxxxxxx");
}

TEST_F(Saver, AbsentKeysAreSavedAsZeroAndEmpty) {
  prefs().SetInt("data", 1);
  saver().SaveData();
  EXPECT_EQ(prefs().GetString("data1"), "/0/0/0/0//0//////////");
}

TEST_F(Saver, SavesNothingWithoutAChosenSlot) {
  PlayerState("阿强", 5);
  for (int data : {0, 4}) {
    prefs().SetInt("data", data);
    Wait(3.5f);
  }
  for (const char* key : {"data1", "data2", "data3"}) EXPECT_FALSE(prefs().Has(key)) << key;
}

TEST_F(Saver, SavesAtOnceWhenTheAppQuitsOrGoesToTheBackground) {
  prefs().SetInt("data", 1);
  PlayerState("阿强", 5);
  e().SetBackground(true);
  EXPECT_EQ(SlotNumber(1)->record.money, 5);
  e().SetBackground(false);
  PlayerState("阿强", 9);
  e().SetBackground(false);  // coming back saves nothing
  EXPECT_EQ(SlotNumber(1)->record.money, 5);
  e().Shutdown();
  EXPECT_EQ(FromSlotString(prefs().GetString("data1"))->money, 9);
}

}  // namespace
