// Animation controllers as data: reading controller files (and refusing
// damaged ones), transitions on integer parameters, exit times, playing by
// name, normalized time, clips that carry their body, and the pose.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/PoseRig.h"
#include "engine/core/Engine.h"
#include "engine/world/WorldSystems.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

// A punch combo in the shape the player body uses.
const char* kCombo = R"({
  "parameters": {"state": 0, "attack": 0, "hop": 0},
  "defaultState": "idle",
  "states": [
    {"name": "idle", "length": 2, "pose": "idle"},
    {"name": "walk", "length": 1, "pose": "walk", "moveSpeed": 1.5},
    {"name": "PunchA", "length": 0.5, "loop": false, "pose": "punchRight"},
    {"name": "PunchB", "length": 0.5, "loop": false, "pose": "punchLeft"},
    {"name": "Jump", "length": 1, "loop": false, "pose": "jump"},
    {"name": "death", "length": 1, "loop": false, "pose": "fall"}
  ],
  "transitions": [
    {"from": "*", "to": "death", "when": [["state", "==", 7]]},
    {"from": "idle", "to": "walk", "when": [["state", "==", 1]]},
    {"from": "walk", "to": "idle", "when": [["state", "==", 0]]},
    {"from": "idle", "to": "PunchA", "when": [["state", "==", 4]]},
    {"from": "PunchA", "to": "PunchB", "when": [["attack", "==", 1]], "exitTime": 0.5},
    {"from": "PunchA", "to": "idle", "when": [["state", "!=", 4]]},
    {"from": "walk", "to": "Jump", "when": [["attack", "==", 2], ["hop", ">", 0]]},
    {"from": "Jump", "to": "idle", "exitTime": 1}
  ]})";

// Each test gets its own asset folder with the combo controller in it, and its own engine with the
// world systems added. The file is written after the engine is built, which is early enough
// because Make is what first asks for it.
class Animating : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(assets.dir / "animators");
    WriteFile(assets.dir / "animators/combo.json", kCombo);
    AddWorldSystems(e());
  }
  Engine& e() { return *t.engine; }
  // Returns the Animator of a new active object. The object is named body, and the test of missing
  // controllers looks for that name in the log.
  Animator& Make(const std::string& controller) {
    // Created hidden so that its fields are set before creation, as the loader does.
    Object& o = e().CreateObject("body");
    o.SetActive(false);
    auto* a = o.AddBehaviour<Animator>();
    a->controller = controller;
    o.SetActive(true);
    return *a;
  }

  // Declared before the engine, which takes the folder's path when it is built and is destroyed
  // before the folder.
  TestAssets assets;
  TestEngine t{assets.root()};
};

TEST_F(Animating, StartsInTheDefaultStateWithTheFilesParameters) {
  Animator& a = Make("combo");
  EXPECT_EQ(a.state(), "idle");
  EXPECT_EQ(a.normalizedTime(), 0);
  EXPECT_EQ(a.GetInteger("attack"), 0);
  // A name the file does not declare reads as 0, just like a declared one that is still at its
  // default.
  EXPECT_EQ(a.GetInteger("absent"), 0);
}

TEST_F(Animating, IntegerParametersDriveTransitionsOnTheNextStep) {
  Animator& a = Make("combo");
  a.SetInteger("state", 1);
  EXPECT_EQ(a.state(), "idle");  // not before the animation step
  // The step checks transitions first and then advances the clock, so walk, 1 s long, stands at
  // 0.1 after a single step of 0.1 s.
  t.Frames(1, 0.1f);
  EXPECT_EQ(a.state(), "walk");
  EXPECT_NEAR(a.normalizedTime(), 0.1f, 1e-5);  // the new state plays from its start
  a.SetInteger("state", 7);  // from any state
  t.Frames(1, 0.1f);
  EXPECT_EQ(a.state(), "death");
  // state is still 7, so the any-state transition's condition holds on every one of these steps.
  // Death had 0.1 from the step that entered it, and ten more make 1.1; a restart on each step
  // would leave it at 0.1.
  t.Frames(10, 0.1f);
  EXPECT_EQ(a.state(), "death");  // any-state transitions do not restart their own target
  EXPECT_NEAR(a.normalizedTime(), 1.1f, 1e-4);  // past the end of a clip that holds
}

TEST_F(Animating, ExitTimeHoldsAChainUntilTheClipHasPlayedThatFar) {
  Animator& a = Make("combo");
  // state stays at 4 through the whole test, which keeps PunchA's other way out, to idle on a
  // state other than 4, from firing.
  a.SetInteger("state", 4);
  t.Frames(1, 0.05f);
  ASSERT_EQ(a.state(), "PunchA");
  a.SetInteger("attack", 1);
  // The step that entered PunchA played 0.05 s of its 0.5 s, or 0.1. Three more bring it to 0.4,
  // short of the exit time of 0.5 although attack already matches.
  t.Frames(3, 0.05f);  // 0.2 s of 0.5: normalized 0.4
  EXPECT_EQ(a.state(), "PunchA");
  EXPECT_NEAR(a.normalizedTime(), 0.4f, 1e-4);
  // The first of these steps reaches 0.5 and the second, checking before it advances, finds the
  // exit time met.
  t.Frames(2, 0.05f);
  EXPECT_EQ(a.state(), "PunchB");
  // An exit time with no conditions: the jump returns to idle when its clip ends.
  a.Play("Jump");
  // Nine steps reach 0.9, the tenth 1.0, and the eleventh takes the exit to idle. The count must
  // be exact: state is still 4, so one step more would send idle on to PunchA.
  t.Frames(9, 0.1f);
  EXPECT_EQ(a.state(), "Jump");
  t.Frames(2, 0.1f);
  EXPECT_EQ(a.state(), "idle");
}

// Every condition of a transition must hold, each on its own parameter.
TEST_F(Animating, ATransitionWaitsForAllItsConditions) {
  Animator& a = Make("combo");
  // state keeps this value to the end, so the transition from walk back to idle, which wants 0,
  // does not interfere.
  a.SetInteger("state", 1);
  t.Frames(1, 0.1f);
  ASSERT_EQ(a.state(), "walk");
  a.SetInteger("hop", 1);
  t.Frames(1, 0.1f);
  EXPECT_EQ(a.state(), "walk");  // attack is not 2 yet
  // The two conditions change places, so that each of them is once the only one that fails.
  a.SetInteger("hop", 0);
  a.SetInteger("attack", 2);
  t.Frames(1, 0.1f);
  EXPECT_EQ(a.state(), "walk");  // and now hop is not above 0
  a.SetInteger("hop", 3);
  t.Frames(1, 0.1f);
  EXPECT_EQ(a.state(), "Jump");
}

TEST_F(Animating, PlayByNameRestartsOnlyAnotherStateAndIgnoresUnknownOnes) {
  Animator& a = Make("combo");
  // Half a second of the 2 s idle clip is 0.25, the time that Play must leave alone.
  t.Frames(5, 0.1f);
  a.Play("idle");  // already playing: keeps its time
  EXPECT_NEAR(a.normalizedTime(), 0.25f, 1e-4);
  // Play switches at once, without waiting for an animation step as a parameter does, and the new
  // state starts at 0.
  a.Play("Jump");
  EXPECT_EQ(a.state(), "Jump");
  EXPECT_EQ(a.normalizedTime(), 0);
  // With a controller loaded, a name it does not have is logged and the current state goes on.
  a.Play("ZombieDie");
  EXPECT_EQ(a.state(), "Jump");
  EXPECT_TRUE(t.Logged("no state \"ZombieDie\""));
}

TEST_F(Animating, LoopingTimeCountsPlaysAndTheClockStopsAtTimeScaleZero) {
  Animator& a = Make("combo");
  // The count is not wrapped to the clip: two and a half plays read as 2.5, not 0.5.
  t.Frames(25, 0.2f);  // 5 s of a 2 s clip
  EXPECT_NEAR(a.normalizedTime(), 2.5f, 1e-3);
  // Frames go on running, but they bring no game time, so the value must stay exactly where it
  // was.
  e().SetTimeScale(0);
  t.Frames(10, 0.2f);
  EXPECT_NEAR(a.normalizedTime(), 2.5f, 1e-3);
}

TEST_F(Animating, AWalkClipCarriesItsBodyForwardUnlessRootMotionIsOff) {
  Animator& a = Make("combo");
  Object& o = a.object();
  // A quarter turn about the y axis carries the body's own forward, +z, to +x.
  o.localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));  // facing +x
  a.SetInteger("state", 1);
  // This step enters walk and already moves the body, so the walk lasts 1.1 s with the ten below:
  // 1.5 m/s for 1.1 s is 1.65 m.
  t.Frames(1, 0.1f);
  t.Frames(10, 0.1f);
  EXPECT_NEAR(o.localPosition.x, 1.5f * 1.1f, 1e-3);
  EXPECT_NEAR(o.localPosition.z, 0, 1e-4);
  // The walk clip goes on playing; only the movement stops, so the body stays at 1.65 m.
  a.applyRootMotion = false;
  t.Frames(10, 0.1f);
  EXPECT_NEAR(o.localPosition.x, 1.5f * 1.1f, 1e-3);
}

TEST_F(Animating, ThePoseFollowsTheStatesMotion) {
  Animator& a = Make("combo");
  a.SetInteger("state", 1);
  t.Frames(1, 0.25f);  // a quarter of the stride, into walk
  Pose p = a.pose();
  EXPECT_NEAR(p.leftLeg, -p.rightLeg, 1e-4);  // legs swing opposite
  EXPECT_NEAR(p.leftLeg, 30, 1e-3);
  a.SetInteger("state", 7);
  // Together 2.1 s of a 1 s clip that does not loop, so the pose must hold its last position and
  // not start the fall again.
  t.Frames(1, 0.1f);
  t.Frames(20, 0.1f);
  EXPECT_NEAR(a.pose().torso, -90, 1e-3);  // fallen, and staying down
}

TEST_F(Animating, ParametersAndStatesAreSetByNameToo) {
  Animator& a = Make("combo");
  // Send returns how many took the call. The Animator is the object's only behaviour, so the
  // answer is 1.
  EXPECT_EQ(a.object().Send("SetInteger", {std::string("state"), 7}), 1);
  EXPECT_EQ(a.GetInteger("state"), 7);
  a.object().Send("Play", {std::string("Jump")});
  EXPECT_EQ(a.state(), "Jump");
}

TEST_F(Animating, APoseRigSwingsTheLimbsAndLiftsTheFigure) {
  Object& body = e().CreateObject("rigged");
  // Kept inactive until the controller name and the rig's references are set, for the same reason
  // as in Make.
  body.SetActive(false);
  Object& figure = e().CreateObject("figure", &body);
  // A height of its own, to show that the rig adds the pose's lift to where the figure stood and
  // does not overwrite it.
  figure.localPosition.y = 0.1f;
  Object& leg = e().CreateObject("leftLeg", &figure);
  Object& foot = e().CreateObject("foot", &leg);
  // One metre below the leg's pivot, so the offset from leg to foot is a unit vector that shows
  // the leg's direction. The head sits one metre above the torso for the same purpose.
  foot.localPosition = {0, -1, 0};
  Object& torso = e().CreateObject("torso", &figure);
  Object& head = e().CreateObject("head", &torso);
  head.localPosition = {0, 1, 0};
  auto* a = body.AddBehaviour<Animator>();
  a->controller = "combo";
  a->applyRootMotion = false;
  auto* rig = body.AddBehaviour<PoseRig>();
  rig->leftLeg = leg.ref();
  rig->torso = torso.ref();
  rig->body = figure.ref();
  body.SetActive(true);
  a->SetInteger("state", 1);
  t.Frames(1, 0.25f);  // a quarter stride of the walk: the left leg 30 degrees forward
  // Straight down is (0, -1, 0). Turned 30 degrees forward it becomes 0.5 along z and about -0.866
  // along y.
  glm::vec3 f = foot.WorldPosition() - leg.WorldPosition();
  EXPECT_NEAR(f.z, std::sin(glm::radians(30.0f)), 1e-4);
  EXPECT_NEAR(f.y, -std::cos(glm::radians(30.0f)), 1e-4);
  a->SetInteger("state", 7);
  // 1.1 s of the 1 s death clip, so the fall is complete. The torso's -90 degrees lay the head's
  // offset from +y over to -z, and the figure goes from 0.1 down by 0.9 to -0.8.
  t.Frames(11, 0.1f);  // fallen on the back: the head behind the hips, the figure lowered
  glm::vec3 h = head.WorldPosition() - torso.WorldPosition();
  EXPECT_NEAR(h.z, -1, 1e-3);
  EXPECT_NEAR(figure.localPosition.y, 0.1f - 0.9f, 1e-4);
}

TEST_F(Animating, AMissingOrDamagedControllerIsLoggedAndLeavesPlainParameters) {
  // The message is logged while the object is being activated, so it is there before any frame has
  // run.
  Animator& missing = Make("nowhere");
  EXPECT_TRUE(t.Logged("body: Animator.controller \"nowhere\""));
  Animator& escaping = Make("../../etc/passwd");
  EXPECT_TRUE(t.Logged("not a plain asset name"));
  // Without a controller there is no list of states to check against: parameters still store what
  // they are given, and Play takes any name as the current state.
  for (Animator* a : {&missing, &escaping}) {
    a->SetInteger("state", 2);
    EXPECT_EQ(a->GetInteger("state"), 2);
    a->Play("anything");
    EXPECT_EQ(a->state(), "anything");
    // A step with no controller behind the Animator must also pass without trouble.
    t.Frames(1);
  }
}

// Documents that are refused, each with the words its message must contain.
TEST(AnimatorControllerFile, RefusesDamagedDocumentsNamingTheFault) {
  struct Case {
    const char* doc;
    const char* message;
  } cases[] = {
      {R"([])", "must be an object"},
      {R"({})", "states"},
      {R"({"states": []})", "at least one state"},
      {R"({"states": [{"length": 1}]})", "states[0].name"},
      {R"({"states": [{"name": "a"}, {"name": "a"}]})", "named twice"},
      {R"({"states": [{"name": "a", "length": 0}]})", "states[0].length"},
      {R"({"states": [{"name": "a", "loop": 1}]})", "states[0].loop"},
      {R"({"states": [{"name": "a", "pose": "moonwalk"}]})", "unknown pose"},
      {R"({"states": [{"name": "a", "colour": 1}]})", "states[0].colour: unknown key"},
      {R"({"states": [{"name": "a"}], "defaultState": "b"})", "no state \"b\""},
      {R"({"parameters": {"p": 1.5}, "states": [{"name": "a"}]})", "parameters.p"},
      {R"({"parameters": {"p": 9999999999}, "states": [{"name": "a"}]})", "32-bit"},
      {R"({"states": [{"name": "a"}, {"name": "b"}], "transitions": [{"from": "a", "to": "b"}]})", "fire at once"},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "*", "exitTime": 1}]})", "no state \"*\""},
      {R"({"states": [{"name": "a"}], "transitions": [{"to": "a", "exitTime": 1}]})", "transitions[0].from"},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "*", "to": "a", "when": [["q", "==", 1]]}]})",
       "no parameter \"q\""},
      {R"({"parameters": {"p": 0}, "states": [{"name": "a"}],
           "transitions": [{"from": "*", "to": "a", "when": [["p", ">=", 1]]}]})",
       "unknown comparison"},
      {R"({"parameters": {"p": 0}, "states": [{"name": "a"}],
           "transitions": [{"from": "*", "to": "a", "when": [["p", "=="]]}]})",
       "a condition is"},
  };
  // Every document is valid JSON, since nlohmann's parse would throw otherwise, so each refusal
  // comes from the controller's own rules. The message is matched by a part of its text, leaving
  // the rest of the wording free.
  for (auto& c : cases) {
    std::string error;
    EXPECT_EQ(AnimatorController::Parse(nlohmann::json::parse(c.doc), &error), nullptr) << c.doc;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.doc << " gave: " << error;
  }
}

TEST(AnimatorControllerFile, ReadsEveryFieldOfAGoodDocument) {
  std::string error;
  auto ctl = AnimatorController::Parse(nlohmann::json::parse(kCombo), &error);
  ASSERT_NE(ctl, nullptr) << error;
  EXPECT_EQ(ctl->states.size(), 6u);
  // Find gives an index into states, not the state itself.
  const auto& walk = ctl->states[ctl->Find("walk")];
  EXPECT_EQ(walk.pose, PoseKind::Walk);
  EXPECT_EQ(walk.moveSpeed, 1.5f);
  // The file says nothing about looping for walk, so this is the default.
  EXPECT_TRUE(walk.loop);
  EXPECT_FALSE(ctl->states[ctl->Find("PunchA")].loop);
  // Transitions keep the order of the file, counted from 0: the first is the one from "*", and 4
  // and 5 are the two that leave PunchA.
  EXPECT_EQ(ctl->transitions[0].from, AnimatorController::kAny);
  EXPECT_EQ(ctl->transitions[4].exitTime, 0.5f);
  EXPECT_EQ(ctl->transitions[5].conditions[0].op, AnimatorController::Condition::Op::NotEqual);
}

// The game's own controllers, as the scenes name them.
TEST(AnimatorControllerFile, EveryControllerOfTheGameReads) {
  int read = 0;
  for (auto& f : std::filesystem::directory_iterator(std::string(CURBSIDE_ASSETS) + "/animators")) {
    std::string error;
    EXPECT_NE(AnimatorController::Load(f.path().string(), &error), nullptr) << error;
    ++read;
  }
  // An empty folder would let the loop above pass without having read anything.
  EXPECT_GT(read, 0);
}

// Cut and garbled copies of a good file are refused or read, never a crash.
TEST(AnimatorControllerFile, SurvivesDamagedFiles) {
  TempDir dir;
  std::string good = kCombo;
  // A fixed seed, so that a failing copy comes up again on the next run.
  std::mt19937 rng(7);
  for (int i = 0; i < 400; ++i) {
    std::string text = good;
    if (i % 2) {
      // The new length is at most one less than the old, so at least the closing brace is lost.
      text.resize(rng() % text.size());
    } else {
      // Three bytes at random places become any value from 0 to 127. Some land where they do no
      // harm, so a garbled copy may still be read.
      for (int k = 0; k < 3; ++k) text[rng() % text.size()] = char(rng() % 128);
    }
    WriteFile(dir / "c.json", text);
    std::string error;
    auto ctl = AnimatorController::Load(dir / "c.json", &error);
    // Either result is accepted, but a refusal must say why.
    if (!ctl) {
      EXPECT_FALSE(error.empty());
    }
  }
  std::string error;
  EXPECT_EQ(AnimatorController::Load(dir / "absent.json", &error), nullptr);
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace eng::testutil
