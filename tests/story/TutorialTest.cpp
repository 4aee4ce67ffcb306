// The tutorial in free roam: five dialogues from "TutorialPoint", each
// freezing the game until its OK, 3 s of play between them.
#include "StoryTest.h"
#include "engine/world/WorldSystems.h"

namespace {

class TutorialChain : public StoryTest {
 protected:
  // The constructor runs before SetUp, so the world systems are in place when the scene loads.
  TutorialChain() { eng::AddWorldSystems(e()); }
  void SetUp() override {
    Load("FreeRoam");
    t.Frames(1);
  }
  float Scale() { return e().time().timeScale; }
  // The dialogue shown under "Canvas", 0 when none.
  int Open() {
    // Becomes -1 when more than one dialogue shows, so a comparison with a single number also
    // proves that no other is open.
    int open = 0;
    for (int i = 1; i <= 5; ++i)
      if (Shown("Canvas/#" + std::to_string(i))) open = open ? -1 : i;
    return open;
  }
  // Reports the contact directly instead of walking there. It needs the scene's marker, which the
  // first contact removes, so a test can call it only once.
  void Enter() {
    e().BeginContact(*At("3rdPersonController"), *e().Find("TutorialPoint"));
    t.Frames(1);
  }
  static std::string Ok(int i) { return "Canvas/#" + std::to_string(i) + "/box/ok"; }
};

TEST_F(TutorialChain, EachDialogueFreezesTheGameAndTheNextComesAfterThreeSecondsOfPlay) {
  EXPECT_TRUE(Shown("Canvas/#0"));  // the hint, left alone
  EXPECT_EQ(Open(), 0);
  Enter();
  EXPECT_EQ(e().Find("TutorialPoint"), nullptr);
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(Scale(), 0);
  Wait(10);  // frozen: nothing moves on
  EXPECT_EQ(Open(), 1);

  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    Tap(Ok(i));
    EXPECT_EQ(Open(), 0);
    EXPECT_EQ(Scale(), 1);
    // 2.9 s and then 0.15 s bracket the three-second gap from both sides.
    Wait(2.9f);
    EXPECT_EQ(Open(), 0);
    Wait(0.15f);
    EXPECT_EQ(Open(), i + 1);
    EXPECT_EQ(Scale(), 0);
  }
  EXPECT_TRUE(t.Logged("Aim"));
  Tap(Ok(5));
  EXPECT_EQ(Open(), 0);
  EXPECT_EQ(Scale(), 1);
  Wait(5);
  EXPECT_EQ(Open(), 0);
  EXPECT_EQ(Scale(), 1);
}

TEST_F(TutorialChain, PausingBetweenDialoguesHoldsTheNextOne) {
  Enter();
  Tap(Ok(1));
  // One second of play before the pause and 1.9 after it make 2.9, still too early; another 0.2
  // passes three. The five paused seconds must not count.
  Wait(1);
  Tap("UI/pause");
  Wait(5);
  EXPECT_EQ(Open(), 0);
  Tap("Panels/PausePanel/box/Resume");
  Wait(1.9f);
  EXPECT_EQ(Open(), 0);
  Wait(0.2f);
  EXPECT_EQ(Open(), 2);
}

TEST_F(TutorialChain, ASecondMarkerStartsTheChainAgainAndOtherObjectsDoNothing) {
  eng::Object& other = e().CreateObject("Bench");
  e().BeginContact(*At("3rdPersonController"), other);
  t.Frames(1);
  EXPECT_EQ(Open(), 0);
  EXPECT_EQ(Scale(), 1);

  Enter();
  // Leaves the second dialogue pending, so the new marker has to bring back the first one instead.
  Tap(Ok(1));
  eng::Object& again = e().CreateObject("TutorialPoint");
  e().BeginContact(*At("3rdPersonController"), again);
  t.Frames(1);
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(Scale(), 0);
}

TEST_F(TutorialChain, AnOkOfADialogueThatIsNotOpenChangesNothing) {
  // Pressed by a binding or the driver while the first dialogue is open.
  Enter();
  At("3rdPersonController")->Send("BlockOk");
  t.Frames(1);
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(Scale(), 0);
  // Longer than the three-second gap, so a next dialogue wrongly set going by the stray OK would
  // show.
  Wait(4);
  EXPECT_EQ(Open(), 1);
}

TEST_F(TutorialChain, WalkingIntoTheMarkerOpensThePunchDialogue) {
  e().input().KeyDown("w");
  // Gives the walk at most 600 frames and stops as soon as a dialogue opens, so a missed marker
  // fails the check below instead of looping forever.
  for (int i = 0; i < 600 && Open() == 0; ++i) t.Frames(1);
  e().input().KeyUp("w");
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(Scale(), 0);
}

}  // namespace
