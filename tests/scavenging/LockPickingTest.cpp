// Lock picking: the sliding pointer and its turning points, the zone of a
// successful pick and the failure's removal; and the alley's crate that a
// pick opens once a day.
#include "BinCity.h"
#include "engine/ui/Button.h"
#include "scavenging/unlocking.h"

namespace {

// Puts the lock panel up directly, so it has no opener and a successful pick leaves it open. The
// accessors look the panel up on each call, because a failed pick removes it and a test may put up
// another.
class LockPicking : public BinCity {
 protected:
  void SetUp() override {
    BinCity::SetUp();
    ASSERT_TRUE(e().Instantiate("unlocking", At("Canvas")));
  }
  // Needs the panel to be there; ask Open() first where it may have gone.
  unlocking& Lock() { return *At("Canvas/unlocking(Clone)")->Get<unlocking>(); }
  eng::Object& Pointer() { return *Lock().son.get(); }
  float X() { return Pointer().localPosition.x; }
  void PutAt(float x) { Pointer().localPosition.x = x; }
  bool Open() { return At("Canvas/unlocking(Clone)") != nullptr; }
};

// The turn is decided before the move and includes the end itself. From -810 going left, the
// pointer turns and ends the frame at -710; from -809.9 it still goes left, to -909.9, and turns
// in the next frame. A pointer past an end but already heading inwards keeps its direction, so it
// cannot flip back and forth there.
TEST_F(LockPicking, ThePointerStartsLeftAndTurnsAtTheEndsOfTheBar) {
  EXPECT_TRUE(Lock().moveToLeft);
  EXPECT_FLOAT_EQ(Lock().speed, 500);
  t.Frames(1, 0.1f);
  // 50 world units a tenth of a second: 100 of the bar's, drawn at half size.
  EXPECT_NEAR(X(), -100, 1e-3);
  struct Case {
    float x;
    bool left;       // travelling before the frame
    bool leftAfter;  // and after it
  } cases[] = {{-809.9f, true, true}, {-810, true, false}, {-900, true, false}, {-810, false, false},
               {809.9f, false, false}, {810, false, true}, {900, false, true}, {810, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    PutAt(c.x);
    Lock().moveToLeft = c.left;
    t.Frames(1, 0.1f);
    EXPECT_EQ(Lock().moveToLeft, c.leftAfter);
    EXPECT_NEAR(X(), c.x + (c.leftAfter ? -100 : 100), 1e-3);
  }
}

// Both edges of the zone, 190 and 470, count as inside. A failure shows the lost message at once
// and removes the panel a second later, so the panel is looked for at 0.95 and at 1.05 seconds. A
// success leaves it up past that time.
TEST_F(LockPicking, APressInsideTheZoneSucceedsAndOutsideItFailsAndRemovesThePanel) {
  struct Case {
    float x;
    bool picked;
  } cases[] = {{190, true}, {470, true}, {330, true}, {189.9f, false}, {470.1f, false}, {-300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // A successful case leaves its panel for the next one; only a failure makes a new panel
    // necessary.
    if (!Open()) {
      ASSERT_TRUE(e().Instantiate("unlocking", At("Canvas")));
    }
    std::uint64_t cursor = t.log.End();
    // No frame runs between placing the pointer and the press, so the pointer is judged exactly
    // where it was put.
    PutAt(c.x);
    Lock().clicklock();
    std::vector<std::string> lines;
    for (auto& l : t.log.Since(cursor)) lines.push_back(l.text);
    EXPECT_EQ(lines, std::vector<std::string>{c.picked ? "开锁成功" : "开锁失败"});
    EXPECT_EQ(Shown("Canvas/unlocking(Clone)/box/lost"), !c.picked);
    Wait(0.95f);
    EXPECT_TRUE(Open());
    Wait(0.1f);
    EXPECT_EQ(Open(), c.picked);
  }
}

// The first failure is at 0 seconds, the second failure and the success at 0.5. The panel is gone
// by 1.05, so neither later press puts off or cancels the first removal; the second one's own
// second would end at 1.5.
TEST_F(LockPicking, PressesWithinTheFailingSecondFollowTheSameRuleAndThePanelGoesAtTheFirstRemoval) {
  PutAt(0);
  Lock().clicklock();
  Wait(0.5f);
  PutAt(0);
  Lock().clicklock();
  PutAt(300);
  Lock().clicklock();
  EXPECT_TRUE(t.Logged("开锁成功"));
  Wait(0.55f);
  EXPECT_FALSE(Open());
}

// Tapping goes through the bindings of the layout, which direct calls to clicklock would not
// check.
TEST_F(LockPicking, TheLockAndLeaveControlsAreBound) {
  PutAt(300);
  Tap("Canvas/unlocking(Clone)/box/lock");
  EXPECT_TRUE(t.Logged("开锁成功"));
  Tap("Canvas/unlocking(Clone)/box/leave");
  t.Frames(1);
  EXPECT_FALSE(Open());
}

// Goes through the offer at the crate, so the lock panel has the crate as its opener and a
// successful pick opens it.
class Crate : public BinCity {
 protected:
  eng::Object& TheCrate() { return *At("CityBlock/crate"); }
  bool Offered() { return At("Canvas/lockoffer(Clone)") != nullptr; }
  // Stands at the crate, takes the offer and picks the lock.
  void Pick(float x = 300) {
    e().BeginContact(*At("Player"), TheCrate());
    Tap("Canvas/lockoffer(Clone)");
    unlocking& lock = *At("Canvas/unlocking(Clone)")->Get<unlocking>();
    // Placed and pressed with no frame between, so the pointer cannot slide out of the zone first.
    lock.son->localPosition.x = x;
    lock.clicklock();
    t.Frames(1);
    // Ending the contact lets the next Pick begin a new one and get a new offer.
    e().EndContact(*At("Player"), TheCrate());
    t.Frames(1);
  }
  std::string Notice() { return TextOf("Canvas/Notice(Clone)/text"); }
};

// The offer comes with the player body's contact and goes when it ends or when it is taken. Coming
// back while the lock panel is still open brings the offer again, but taking it must not stack a
// second lock.
TEST_F(Crate, StandingAtItOffersTheLockAndTheOfferOpensTheLockPanel) {
  e().BeginContact(*At("Player/Arrow"), TheCrate());  // not the player body
  EXPECT_FALSE(Offered());
  e().BeginContact(*At("Player"), TheCrate());
  ASSERT_TRUE(Offered());
  EXPECT_FALSE(Shown("Canvas/ControlPad/attack1"));
  Tap("Canvas/lockoffer(Clone)");
  t.Frames(1);
  EXPECT_FALSE(Offered());
  ASSERT_TRUE(At("Canvas/unlocking(Clone)"));
  EXPECT_EQ(At("Canvas/unlocking(Clone)")->Get<unlocking>()->opener.get(), &TheCrate());
  e().EndContact(*At("Player"), TheCrate());
  e().BeginContact(*At("Player"), TheCrate());
  // Sends the offer's message straight to its target, so the check does not depend on the offer
  // being reachable under the open lock panel.
  At("Canvas/lockoffer(Clone)")->Get<eng::Button>()->onClick.front().target->Send("openlock");
  t.Frames(1);
  EXPECT_EQ(Count("Canvas", "unlocking(Clone)"), 1);  // one lock at a time
  e().EndContact(*At("Player"), TheCrate());
  t.Frames(1);
  EXPECT_FALSE(Offered());
}

// The crate stores the date number of its last opening. A second pick on 20261222 leaves the bag
// as it was, and the date 20261223 allows one more item.
TEST_F(Crate, APickOpensItOncePerCalendarDayIntoTheBag) {
  Pick();
  EXPECT_TRUE(t.Logged("开锁成功"));
  EXPECT_FALSE(At("Canvas/unlocking(Clone)"));
  EXPECT_EQ(prefs().GetInt("suoxiang"), 20261222);
  const BagCells once = Stored();
  ASSERT_NE(once[0].id, 0);
  EXPECT_EQ(once[0].num, 1);
  EXPECT_EQ(Notice(), "撬开了木箱：" + propinfo::Find(once[0].id)->name);
  Wait(2.1f);
  EXPECT_FALSE(At("Canvas/Notice(Clone)"));

  Pick();
  EXPECT_EQ(Stored(), once);
  EXPECT_EQ(Notice(), "木箱今天已经撬开过了，明天再来吧");

  t.date.Set({2026, 12, 23});
  Pick();
  EXPECT_EQ(prefs().GetInt("suoxiang"), 20261223);
  // Counts pieces, not cells, because the second item may join the stack of the first.
  int pieces = 0;
  for (const BagStack& s : Stored()) pieces += s.num;
  EXPECT_EQ(pieces, 2);
}

// The press at -500 fails and settles the outcome. The press at 300 lies in the zone while the
// panel waits for its removal, yet it must not open the crate.
TEST_F(Crate, AFailedPickOpensNothingEvenWithASuccessfulPressInItsLastSecond) {
  e().BeginContact(*At("Player"), TheCrate());
  Tap("Canvas/lockoffer(Clone)");
  unlocking& lock = *At("Canvas/unlocking(Clone)")->Get<unlocking>();
  lock.son->localPosition.x = -500;
  lock.clicklock();
  lock.son->localPosition.x = 300;
  lock.clicklock();
  Wait(1.1f);
  EXPECT_FALSE(At("Canvas/unlocking(Clone)"));
  EXPECT_FALSE(prefs().Has("suoxiang"));
  EXPECT_EQ(Stack(0), "-");
}

// Ids 125 to 149 fill the bag's 25 cells with 25 kinds. None of them is in the loot table's range
// of 101 to 124, so an item from that range finds neither a free cell nor a stack to join.
TEST_F(Crate, AFullBagLeavesTheCrateShutForTheDay) {
  for (int id = 125; id <= 150; ++id) {
    ObjectInfo extra = *propinfo::Find(101);
    extra.id = id;
    Entry(extra);
    if (id < 150) TheBag().GetId(id, 1);
  }
  Pick();
  EXPECT_EQ(Notice(), "背包满了，木箱里的东西拿不走");
  // Without a stored date the day's opening is not spent on an item that was not handed over.
  EXPECT_FALSE(prefs().Has("suoxiang"));
}

}  // namespace
