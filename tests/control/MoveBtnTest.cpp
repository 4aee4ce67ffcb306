// The stick: gait by drag distance and bag weight, the knob's travel, the
// facing, drag end, the jump and the punch combo, and the keys that steer
// through the same operations.
#include "ControlTest.h"
#include "engine/world/Rigidbody.h"

namespace {

class Stick : public ControlTest {
 protected:
  glm::vec2 Rest() { return ControlTest::Stick().moveBackPos; }
  // Lets the animator run until it plays `state` (at most two seconds),
  // and one frame more so that the stick has sampled it.
  void Until(const std::string& state) {
    for (int i = 0; i < 120 && Anim().state() != state; ++i) t.Frames(1);
    ASSERT_EQ(Anim().state(), state);
    t.Frames(1);
  }
};

TEST_F(Stick, TheGaitFollowsTheDistanceAndTheBagsWeight) {
  struct Case {
    float distance;
    const char* weight;  // nullptr: no read-out
    int state;
    const char* clip;
  };
  const Case cases[] = {
      {150, nullptr, 1, "sfx/30"},  {150.5f, nullptr, 2, "sfx/31"}, {60, nullptr, 1, "sfx/30"},
      {150.5f, "101", 1, "sfx/30"}, {300, "100.5", 1, "sfx/30"},    {300, "100", 2, "sfx/31"},
      {300, "", 2, "sfx/31"},       {300, "heavy", 2, "sfx/31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " " << (c.weight ? c.weight : "none"));
    if (eng::Object* old = e().Find("weightnum")) e().Destroy(*old);
    t.Frames(1);
    if (c.weight) BagWeighs(c.weight);
    glm::vec2 to = Rest() + glm::vec2(0, -c.distance);
    DragKnobTo(to);
    EXPECT_FLOAT_EQ(ControlTest::Stick().Distance(), c.distance);
    EXPECT_EQ(Param("state"), c.state);
    EXPECT_EQ(Clip(), c.clip);
    ReleasePointer(to);
    EXPECT_EQ(Param("state"), 0);
  }
}

TEST_F(Stick, APointerOnTheRestPointRunsUnlessTheBagIsHeavy) {
  for (bool heavy : {false, true}) {
    SCOPED_TRACE(heavy);
    if (heavy) BagWeighs("120");
    DragKnobTo(Rest() + glm::vec2(40, 0));
    Events(e()).PointerMove(Rest());
    t.Frames(1);
    EXPECT_EQ(ControlTest::Stick().Distance(), 0);
    EXPECT_EQ(Param("state"), heavy ? 1 : 2);
    ReleasePointer(Rest());
  }
}

TEST_F(Stick, TheKnobStopsAtItsRadiusWhileTheDistanceReadsOn) {
  DragKnobTo(Rest() + glm::vec2(180, -240));  // 300 pixels up and to the right
  EXPECT_FLOAT_EQ(ControlTest::Stick().Distance(), 300);
  glm::vec3 knob = At("Canvas/ControlPad/stick/knob")->localPosition;
  EXPECT_NEAR(knob.x, 120, 1e-3);
  EXPECT_NEAR(knob.y, 160, 1e-3);
  ReleasePointer(Rest());
  EXPECT_EQ(At("Canvas/ControlPad/stick/knob")->localPosition, glm::vec3(0));
}

TEST_F(Stick, TheBodyTurnsToTheCameraRelativeDirectionAndWalksByItsClip) {
  glm::vec3 start = Body().WorldPosition();
  DragKnobTo(Rest() + glm::vec2(100, 0));
  Events(e()).PointerMove(Rest() + glm::vec2(101, 0));  // a drag event that sees the sampled offset
  t.Frames(1);
  glm::vec3 right = e().FindWithClass("Camera")->WorldRotation() * glm::vec3(1, 0, 0);
  right.y = 0;
  EXPECT_GT(glm::dot(Body().Forward(), glm::normalize(right)), 0.999f);
  Wait(1);
  glm::vec3 moved = Body().WorldPosition() - start;
  EXPECT_GT(glm::dot(moved, glm::normalize(right)), 1.2f);  // about 1.6 m/s
  ReleasePointer(Rest());
}

TEST_F(Stick, DragEndStopsTheFootsteps) {
  DragKnobTo(Rest() + glm::vec2(0, -100));
  auto& source = *At("Audio")->Get<eng::AudioSource>();
  EXPECT_TRUE(source.loop);
  ReleasePointer(Rest());
  EXPECT_FALSE(source.playing);
  EXPECT_FALSE(source.loop);
}

TEST_F(Stick, AJumpHopsAndReturnsToIdleAfterOnePointTwoSeconds) {
  Tap("Canvas/ControlPad/jump");
  EXPECT_EQ(Param("state"), 3);
  EXPECT_EQ(Clip(), "sfx/32");
  t.Frames(12);
  EXPECT_EQ(Anim().state(), "Jump");
  EXPECT_GT(Body().WorldPosition().y, 0.2f);
  Wait(0.9f);
  EXPECT_EQ(Param("state"), 3);
  Wait(0.15f);
  EXPECT_EQ(Param("state"), 0);
  t.Frames(1);
  EXPECT_EQ(Anim().state(), "idle");
  EXPECT_NEAR(Body().WorldPosition().y, 0, 0.05);
}

TEST_F(Stick, DragEndDuringAJumpIdlesAtOnceAndTheJumpsOwnReturnFollows) {
  DragKnobTo(Rest() + glm::vec2(0, -100));
  ControlTest::Stick().jump();
  t.Frames(1);
  EXPECT_EQ(Anim().state(), "Jump");
  ReleasePointer(Rest());
  EXPECT_EQ(Param("state"), 0);
  Anim().SetInteger("state", 5);  // anything, to see the pending return set it again
  Wait(1.25f);
  EXPECT_EQ(Param("state"), 0);
}

TEST_F(Stick, PunchesChainIntoAComboAndTheComboEndsClean) {
  MoveBtn& s = ControlTest::Stick();
  s.attack();
  EXPECT_EQ(Param("state"), 4);
  EXPECT_TRUE(s.attackstate);
  Until("PunchA");
  s.attack();
  EXPECT_EQ(Param("attack"), 1);
  Until("PunchB");
  s.attack();
  EXPECT_EQ(Param("attack"), 2);
  Until("kick");
  s.attackstate = false;
  s.attack();  // during the kick: no parameter changes
  EXPECT_TRUE(s.attackstate);
  EXPECT_EQ(Param("attack"), 2);
  EXPECT_EQ(Param("state"), 4);
  Until("idle");
  EXPECT_EQ(Param("state"), 0);
  EXPECT_EQ(Param("attack"), 0);
  EXPECT_FALSE(s.attackstate);
  // A later press starts a fresh combo that does not chain by itself.
  s.attack();
  Until("PunchA");
  Until("idle");
}

TEST_F(Stick, AttackOpensTheTouchedBinsPanelAndOtherwiseOnlyShowsTheInterstitial) {
  struct Case {
    const char* tag;
    const char* clip;   // nullptr: none played
    const char* panel;  // the search panel opened; nullptr: none
  };
  const Case cases[] = {{"lajixiang2", "sfx/19", "laji1"},
                        {"lajitong6", "sfx/18", "laji2"},
                        {"lajitong7", nullptr, nullptr},
                        {"shopman", nullptr, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    At("Audio")->Get<eng::AudioSource>()->clip.clear();
    host.calls.clear();
    Touch(Tagged(c.tag));
    ControlTest::Stick().attack();
    EXPECT_TRUE(host.Called("showAdInGame(main)"));
    EXPECT_EQ(Clip(), c.clip ? c.clip : "");
    eng::Object* opened = nullptr;
    for (const char* name : {"laji1(Clone)", "laji2(Clone)"})
      if (eng::Object* o = At(std::string("Canvas/") + name); o && !o->destroyed()) opened = o;
    EXPECT_EQ(opened ? opened->name() : "none", c.panel ? std::string(c.panel) + "(Clone)" : "none");
    if (opened) e().Destroy(*opened);
    t.Frames(1);
    EXPECT_EQ(Param("state"), 0);  // no punch
    Leave(Tagged(c.tag));
  }
}

TEST_F(Stick, KeysSteerJumpAndActThroughTheSameOperations) {
  glm::vec3 start = Body().WorldPosition();
  e().input().KeyDown("w");
  t.Frames(2);
  EXPECT_EQ(Param("state"), 1);
  e().input().KeyDown("shift");
  t.Frames(1);
  EXPECT_EQ(Param("state"), 2);
  // Held keys are a finger held still: the running step is not restarted every frame.
  auto& source = *At("Audio")->Get<eng::AudioSource>();
  int plays = source.plays;
  Wait(1);
  EXPECT_LE(source.plays - plays, 1);
  EXPECT_EQ(Clip(), "sfx/31");
  EXPECT_GT(Body().WorldPosition().z - start.z, 3);
  e().input().KeyUp("shift");
  e().input().KeyUp("w");
  t.Frames(1);
  EXPECT_EQ(Param("state"), 0);
  EXPECT_EQ(At("Canvas/ControlPad/stick/knob")->localPosition, glm::vec3(0));

  e().input().KeyDown("f");
  t.Frames(1);
  e().input().KeyUp("f");
  EXPECT_EQ(Param("state"), 4);

  Touch(Tagged("lajitong2"));
  e().input().KeyDown("e");
  t.Frames(1);
  e().input().KeyUp("e");
  EXPECT_TRUE(At("Canvas/laji2(Clone)"));

  e().input().KeyDown("space");
  t.Frames(1);
  EXPECT_EQ(Param("state"), 3);
}

}  // namespace
