// The object lifecycle: creation and set-up order, first activation of a
// hidden object, deferred destruction, clones, lookups and scene loads.
#include <gtest/gtest.h>

#include <functional>

#include "Probe.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

// Records, at its creation, whether the object in `watched` still exists.
ObjectRef watched;
class Watcher : public Behaviour {
 public:
  // Runs while the new scene is being created, so the line it leaves tells whether the old scene
  // was already gone at that moment.
  void Awake() override { Trace().push_back(watched ? "watched:alive" : "watched:gone"); }
};
CURBSIDE_CLASS(Watcher);

// Steps counted by class: one with an Update of its own, one that inherits
// it, one without.
int steps[3];
// Update counts through the virtual Which, so an Inheritor, which has no Update of its own, still
// adds to its own slot, steps[1].
class Stepper : public Behaviour {
 public:
  void Update() override { ++steps[Which()]; }
  virtual int Which() const { return 0; }
};
class Inheritor : public Stepper {
 public:
  int Which() const override { return 1; }
};
class Still : public Behaviour {
 public:
  void Start() override { ++steps[2]; }
};
CURBSIDE_CLASS(Stepper);
CURBSIDE_CLASS(Inheritor);
CURBSIDE_CLASS(Still);

// Scene "one" is the tree most tests use: a holds a1 and the hidden sleeper, which holds deep, and
// b stands beside a. The object a carries two behaviours, one of them of the class that is set up
// late.
class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    // The trace is shared by all tests of the program, so lines from an earlier test must go
    // first.
    Trace().clear();
    assets.Scene("one", R"({"objects": [
      {"name": "a", "components": [{"class": "Probe", "id": "a"}, {"class": "LateProbe", "id": "a-late"}],
       "children": [{"name": "a1", "components": [{"class": "Probe", "id": "a1"}]},
                    {"name": "sleeper", "active": false, "components": [{"class": "Probe", "id": "sleeper"}],
                     "children": [{"name": "deep", "components": [{"class": "Probe", "id": "deep"}]}]}]},
      {"name": "b", "tag": "thing", "components": [{"class": "Probe", "id": "b"}]}
    ]})");
    assets.Scene("two", R"({"objects": [{"name": "c", "components": [{"class": "Probe", "id": "c"}]}]})");
    assets.Prefab("cell", R"({"name": "cell", "components": [{"class": "Probe", "id": "cell"}],
                              "children": [{"name": "inner"}]})");
  }
  Engine& e() { return *t.engine; }
  // Empties the trace as it returns it, so each check sees only what happened since the last one.
  std::vector<std::string> TakeTrace() { return std::exchange(Trace(), {}); }

  // Must stay above t: members are built in the order they are declared, and the engine is given
  // this object's root.
  TestAssets assets;
  TestEngine t{assets.root()};
};

using V = std::vector<std::string>;

TEST_F(Lifecycle, CreationInSceneOrderThenSetUpNextFrameWithExplicitOrder) {
  ASSERT_TRUE(e().LoadSceneNow("one", nullptr));
  // Creation happens inside the load, before any frame has run. The sleeper and deep are missing
  // because they are hidden.
  EXPECT_EQ(TakeTrace(), (V{"awake:a", "awake:a-late", "awake:a1", "awake:b"}));
  t.Frames(1);
  // Set-up before any per-frame step; the late class after every ordinary one.
  EXPECT_EQ(TakeTrace(), (V{"start:a", "start:a1", "start:b", "start:a-late", "update:a", "update:a-late",
                            "update:a1", "update:b"}));
  t.Frames(1);
  EXPECT_EQ(TakeTrace(), (V{"update:a", "update:a-late", "update:a1", "update:b"}));
}

TEST_F(Lifecycle, HiddenObjectIsCreatedOnFirstActivation) {
  ASSERT_TRUE(e().LoadSceneNow("one", nullptr));
  t.Frames(2);
  TakeTrace();
  Object* sleeper = e().Root("a")->FindChild("sleeper");
  ASSERT_NE(sleeper, nullptr);
  // The whole subtree is created within this call, parent before child, while set-up waits for the
  // next frame.
  sleeper->SetActive(true);
  EXPECT_EQ(TakeTrace(), (V{"awake:sleeper", "awake:deep"}));
  t.Frames(1);
  V trace = TakeTrace();
  // Only the first two lines are compared, since the steps of the other objects follow them in the
  // same frame.
  EXPECT_EQ(V(trace.begin(), trace.begin() + 2), (V{"start:sleeper", "start:deep"}));
  // Hiding again stops steps but creation never runs twice.
  sleeper->SetActive(false);
  sleeper->SetActive(true);
  t.Frames(1);
  trace = TakeTrace();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "awake:sleeper"), 0);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "update:sleeper"), 1);
}

TEST_F(Lifecycle, HiddenObjectsGetNoSteps) {
  ASSERT_TRUE(e().LoadSceneNow("one", nullptr));
  t.Frames(1);
  // Hiding a also stops a1 below it, though a1's own flag is not touched; b alone goes on.
  e().Root("a")->SetActive(false);
  TakeTrace();
  t.Frames(1);
  EXPECT_EQ(TakeTrace(), (V{"update:b"}));
}

TEST_F(Lifecycle, EveryClassWithAnUpdateStepsEachFrameWhetherOwnOrInherited) {
  Object& o = t.engine->CreateObject("o");
  o.AddBehaviour<Still>();
  o.AddBehaviour<Stepper>();
  o.AddBehaviour<Inheritor>();
  // The counters are globals, so they are set to zero before the first frame, in which the Start
  // of Still adds its one.
  std::fill(std::begin(steps), std::end(steps), 0);
  t.Frames(3);
  EXPECT_EQ(steps[0], 3);
  EXPECT_EQ(steps[1], 3);
  EXPECT_EQ(steps[2], 1);  // set up, and nothing to call after
  // The class record notes whether there is an Update to call, and an inherited one counts.
  EXPECT_FALSE(ClassOf<Still>::info->updates);
  EXPECT_TRUE(ClassOf<Inheritor>::info->updates);
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndReferencesReadAsGone) {
  ASSERT_TRUE(e().LoadSceneNow("one", nullptr));
  t.Frames(1);
  Object* a = e().Root("a");
  // References are taken to the parent and to a child, to show that destroying the parent alone
  // clears both.
  ObjectRef ref = a->ref(), child = a->child(0)->ref();
  Ref<Probe> probe = a->GetRef<Probe>();
  Ref<Behaviour> behaviour = probe;  // the same thing through its base class
  ASSERT_NE(probe.get(), nullptr);
  EXPECT_EQ(behaviour.get(), probe.get());
  e().Destroy(*a);
  EXPECT_TRUE(ref);
  EXPECT_EQ(e().Find("a"), a);  // still there until the frame ends
  TakeTrace();
  // The object is freed in this frame, after its last update, so the plain pointer a must not be
  // followed from here on. The references may still be asked, and read as null.
  t.Frames(1);
  V trace = TakeTrace();
  EXPECT_NE(std::find(trace.begin(), trace.end(), "update:a"), trace.end());
  EXPECT_NE(std::find(trace.begin(), trace.end(), "destroy:a1"), trace.end());
  EXPECT_NE(std::find(trace.begin(), trace.end(), "destroy:a"), trace.end());
  // The never-shown sleeper was never created, so it has no destruction hook.
  EXPECT_EQ(std::find(trace.begin(), trace.end(), "destroy:sleeper"), trace.end());
  EXPECT_FALSE(ref);
  EXPECT_FALSE(child);
  EXPECT_FALSE(probe);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(probe.get(), nullptr);
  EXPECT_EQ(behaviour.get(), nullptr);
  EXPECT_EQ(e().Find("a"), nullptr);
}

TEST_F(Lifecycle, CloneOfAPrefabIsNamedAfterIt) {
  ASSERT_TRUE(e().LoadSceneNow("one", nullptr));
  Object* parent = e().Root("b");
  Object* copy = e().Instantiate("cell", parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "cell(Clone)");
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_EQ(e().Find("cell(Clone)"), copy);
  EXPECT_NE(copy->FindChild("inner"), nullptr);
  // The clone is created inside Instantiate. Its line is looked for at the end because the trace
  // still holds those of the scene load, and inner has no behaviour to leave one.
  EXPECT_EQ(TakeTrace().back(), "awake:cell");
  // An unknown prefab gives null and a log line with its name, not a failure that stops the game.
  EXPECT_EQ(e().Instantiate("no-such-prefab", parent), nullptr);
  EXPECT_TRUE(t.Logged("no-such-prefab"));
}

TEST_F(Lifecycle, LookupsSeeShownObjectsOnly) {
  ASSERT_TRUE(e().LoadSceneNow("one", nullptr));
  EXPECT_NE(e().Find("a1"), nullptr);
  EXPECT_NE(e().Find("a/a1"), nullptr);
  EXPECT_EQ(e().Find("sleeper"), nullptr);
  EXPECT_EQ(e().Find("deep"), nullptr);
  EXPECT_EQ(e().Find("a/sleeper/deep"), nullptr);
  EXPECT_NE(e().Root("a")->FindChild("sleeper/deep"), nullptr);  // paths below reach hidden ones
  // A part such as "#1" picks a child by position, counted from zero: "#1/#0" is a's second child,
  // the sleeper, and then its first, deep. A position past the end gives null.
  EXPECT_NE(e().Root("a")->FindChild("#1/#0"), nullptr);
  EXPECT_EQ(e().Root("a")->FindChild("#7"), nullptr);
  EXPECT_EQ(e().FindWithTag("thing"), e().Root("b"));
  e().Root("b")->SetActive(false);
  EXPECT_EQ(e().FindWithTag("thing"), nullptr);
  EXPECT_EQ(e().FindWithClass("LateProbe"), e().Root("a"));
}

// Find by name keeps its meaning while the tree changes under it: the first
// shown object of the name in tree order, whatever joined, left, moved,
// hid or was renamed since. Each step is checked against a walk of the tree.
TEST_F(Lifecycle, FindByNameFollowsTheTreeAsItChanges) {
  ASSERT_TRUE(e().LoadSceneNow("one", nullptr));
  Object& a = *e().Root("a");
  Object& b = *e().Root("b");
  // The plain answer that Find must match: visit the whole tree and keep the first shown object of
  // that name. The walk does not stop early, so the test on first keeps later matches from
  // replacing it.
  auto walked = [&](const std::string& name) {
    Object* first = nullptr;
    e().ForEachObject([&](Object& o) {
      if (!first && o.shown() && o.name() == name) first = &o;
    });
    return first;
  };
  // This pointer keeps the outside tree alive for the whole test. Objects moved under it leave the
  // engine's tree and must drop out of Find.
  auto outside = std::make_shared<Object>(e(), "scratch");  // a tree outside the engine's
  Object* scratch = outside.get();
  // The steps build on each other, so their order and the child positions in them belong together.
  // Once a1 has left, for example, a.child(0) is the sleeper. The references a and b are dead
  // after the steps that destroy their objects, so a new step that uses them must come earlier.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"a clone under b", [&] { e().Instantiate("cell", &b); }},
      {"a clone under a, earlier in the tree", [&] { e().Instantiate("cell", &a); }},
      {"a hides", [&] { a.SetActive(false); }},
      {"a shows again", [&] { a.SetActive(true); }},
      {"b's clone moves to the root", [&] { b.child(0)->SetParent(nullptr); }},
      {"a1 takes the clones' name", [&] { a.child(0)->SetName("cell(Clone)"); }},
      {"a1 is named again", [&] { a.child(0)->SetName("a1"); }},
      {"the sleeper wakes as a1", [&] {
         // Makes two shown objects called a1. The earlier one still wins, until the next step
         // moves it away and this one has to be found instead.
         a.child(1)->SetName("a1");
         a.child(1)->SetActive(true);
       }},
      {"the first a1 leaves for a tree outside", [&] { a.child(0)->SetParent(scratch); }},
      {"it comes back under b", [&] { scratch->child(0)->SetParent(&b); }},
      {"a is destroyed", [&] {
         // Destroy only asks for it; the frame that follows takes the object out of the tree.
         e().Destroy(a);
         t.Frames(1);
       }},
      {"the scene is loaded again", [&] { ASSERT_TRUE(e().LoadSceneNow("one", nullptr)); }},
  };
  for (const auto& [what, step] : steps) {
    step();
    // Every name is asked after every step, also those the step did not touch, so an answer left
    // over from an earlier state shows up.
    for (const char* name : {"a", "a1", "b", "cell(Clone)", "inner", "sleeper", "deep", "scratch"})
      EXPECT_EQ(e().Find(name), walked(name)) << "after " << what << ", Find(\"" << name << "\")";
  }
  EXPECT_EQ(e().Find("scratch"), nullptr);  // never part of the engine's tree
}

TEST_F(Lifecycle, SceneLoadKeepsSurvivorsAndReplacesTheRest) {
  ASSERT_TRUE(e().LoadSceneNow("one", nullptr));
  t.Frames(1);
  e().DontDestroyOnLoad(*e().Root("b"));
  ObjectRef a = e().Root("a")->ref();
  e().LoadScene("two");
  EXPECT_TRUE(a);  // takes effect at the end of the frame
  TakeTrace();
  t.Frames(1);
  V trace = TakeTrace();
  EXPECT_FALSE(a);
  EXPECT_EQ(e().sceneName(), "two");
  EXPECT_NE(e().Root("b"), nullptr);
  EXPECT_NE(e().Root("c"), nullptr);
  // The new scene's creation is the last thing in the frame, after the old objects have been
  // destroyed.
  EXPECT_EQ(trace.back(), "awake:c");
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "destroy:b"), 0);
  t.Frames(1);
  // The survivor b is not set up a second time, and it steps ahead of the newcomer c.
  EXPECT_EQ(TakeTrace(), (V{"start:c", "update:b", "update:c"}));
}

TEST_F(Lifecycle, TheNewScenesCreationSeesTheOldSceneGone) {
  assets.Scene("watching", R"({"objects": [{"name": "w", "components": [{"class": "Watcher"}]}]})");
  ASSERT_TRUE(e().LoadSceneNow("one", nullptr));
  watched = e().Root("a")->ref();
  e().LoadScene("watching");
  t.Frames(1);
  V trace = TakeTrace();
  // The scene holds one Watcher, so a count of one means that it ran and found the old object
  // gone.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "watched:gone"), 1);
  ASSERT_TRUE(e().LoadSceneNow("one", nullptr));  // the same at once, before any frame
  watched = e().Root("a")->ref();
  ASSERT_TRUE(e().LoadSceneNow("watching", nullptr));
  trace = TakeTrace();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "watched:gone"), 1);
  // The reference is a global, so it would otherwise stay set after this test and its engine have
  // ended.
  watched.reset();
}

TEST_F(Lifecycle, ARefusedSceneKeepsTheCurrentOne) {
  ASSERT_TRUE(e().LoadSceneNow("one", nullptr));
  // The call itself reports nothing. The load is tried at the end of the frame, and the failure
  // shows only in the log.
  e().LoadScene("missing");
  t.Frames(1);
  EXPECT_EQ(e().sceneName(), "one");
  EXPECT_NE(e().Root("a"), nullptr);
  EXPECT_TRUE(t.Logged("missing"));
}

TEST_F(Lifecycle, ContactsReachBothSides) {
  ASSERT_TRUE(e().LoadSceneNow("one", nullptr));
  TakeTrace();
  e().BeginContact(*e().Root("a")->child(0), *e().Root("b"));
  // The side passed first is told first.
  EXPECT_EQ(TakeTrace(), (V{"enter:a1:b", "enter:b:a1"}));
}

TEST_F(Lifecycle, HostMessagesArriveBetweenFramesByObjectName) {
  ASSERT_TRUE(e().LoadSceneNow("one", nullptr));
  t.Frames(1);
  TakeTrace();
  e().PostMessage("b", "Say", std::string("hello"));
  e().PostMessage("b", "Ping", std::string("ignored"));  // a no-argument operation still runs
  e().PostMessage("nobody", "Ping", std::nullopt);
  // Posting only queues: even a message to an existing object runs nothing yet.
  EXPECT_TRUE(TakeTrace().empty());
  t.Frames(1);
  V trace = TakeTrace();
  // Both messages come ahead of the frame's own steps, in the order they were posted.
  EXPECT_EQ(V(trace.begin(), trace.begin() + 2), (V{"say:b:hello", "ping:b"}));
  EXPECT_TRUE(t.Logged("nobody"));
}

TEST_F(Lifecycle, ShutdownAndBackgroundReachLiveBehaviours) {
  ASSERT_TRUE(e().LoadSceneNow("one", nullptr));
  TakeTrace();
  e().SetBackground(true);
  // No frame has run since the load, so being created is enough to be told; set-up is not needed.
  // The trace also shows that everyone hears the pause before anyone hears the quit.
  e().Shutdown();
  // The never-shown sleeper has no live behaviour to tell.
  EXPECT_EQ(TakeTrace(), (V{"pause:a:1", "pause:a-late:1", "pause:a1:1", "pause:b:1", "quit:a", "quit:a-late",
                            "quit:a1", "quit:b"}));
}

TEST_F(Lifecycle, WindowEventsPutTheAppInTheBackgroundOnceEachWay) {
  ASSERT_TRUE(e().LoadSceneNow("one", nullptr));
  TakeTrace();
  e().HandleWindowEvent(WindowEvent::Minimized);
  e().HandleWindowEvent(WindowEvent::Hidden);  // still away: no second pause
  EXPECT_TRUE(e().suspended());
  EXPECT_EQ(TakeTrace(), (V{"pause:a:1", "pause:a-late:1", "pause:a1:1", "pause:b:1"}));
  // Being minimized and being hidden are separate reasons to be away. Shown ends only the second,
  // so the app stays suspended until Restored ends the first.
  e().HandleWindowEvent(WindowEvent::Shown);
  EXPECT_TRUE(TakeTrace().empty());
  e().HandleWindowEvent(WindowEvent::Restored);
  EXPECT_FALSE(e().suspended());
  EXPECT_EQ(TakeTrace(), (V{"pause:a:0", "pause:a-late:0", "pause:a1:0", "pause:b:0"}));
}

}  // namespace
}  // namespace eng::testutil
