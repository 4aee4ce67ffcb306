// Delayed calls and routines: scaled clock, time scale 0, dropped with their
// object, routines stopped when hidden.
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

// A behaviour whose routine ticks once a second and counts its steps.
class Ticker : public Behaviour {
 public:
  int ticks = 0, frames = 0;
  void Start() override { StartRoutine(Tick()); }
  // The wait comes before the count, so `ticks` stays 0 until a full second of scaled time has
  // passed.
  Routine Tick() {
    for (;;) {
      co_await Seconds(1);
      ++ticks;
    }
  }
  // Counts before it waits, so the step taken inside StartRoutine is already counted.
  Routine EveryFrame() {
    for (;;) {
      ++frames;
      co_await NextFrame();
    }
  }
};
// Registration is what lets the scene below name "Ticker" as a class.
CURBSIDE_CLASS(Ticker);

class Scheduling : public ::testing::Test {
 protected:
  void SetUp() override {
    Trace().clear();
    assets.Scene("s", R"({"objects": [
      {"name": "p", "components": [{"class": "Probe", "id": "p"}]},
      {"name": "t", "components": [{"class": "Ticker"}]}]})");
    ASSERT_TRUE(t.engine->LoadSceneNow("s", nullptr));
    // One frame lets Start run, which sets the Tick routine going before a test begins.
    t.Frames(1);
    probe = t.engine->Root("p")->Get<Probe>();
    ticker = t.engine->Root("t")->Get<Ticker>();
  }
  TestAssets assets;
  TestEngine t{assets.root()};
  Probe* probe = nullptr;
  Ticker* ticker = nullptr;
};

TEST_F(Scheduling, DelayedCallsRunWhenDueInOrderAndSeveralMayBePending) {
  // Queued out of due order, with two calls due at the same moment. At 0.28 s only the 0.25 s call
  // has run, and by 0.52 s both others have. The last 60 frames show that no call repeats.
  probe->Invoke("Ping", 0.5f);
  probe->Invoke("Ping", 0.25f);
  probe->Invoke("Ping", 0.5f);
  t.Frames(14, 0.02f);  // 0.28 s
  EXPECT_EQ(probe->pings, 1);
  t.Frames(12, 0.02f);  // 0.52 s
  EXPECT_EQ(probe->pings, 3);
  t.Frames(60);
  EXPECT_EQ(probe->pings, 3);
}

TEST_F(Scheduling, CancelledCallsDoNotRun) {
  probe->Invoke("Ping", 0.1f);
  probe->CancelInvoke("Ping");
  t.Frames(20);
  EXPECT_EQ(probe->pings, 0);
}

TEST_F(Scheduling, TimeScaleZeroStopsCallsAndRoutinesButNotFrames) {
  probe->Invoke("Ping", 1.0f);
  t.engine->SetTimeScale(0);
  t.Frames(600);
  EXPECT_EQ(probe->pings, 0);
  EXPECT_EQ(ticker->ticks, 0);
  // 600 frames of 1/60 s make 10 s, and the frame run in SetUp adds the extra 1/60. Unscaled time
  // goes on while the scale is 0.
  EXPECT_NEAR(t.engine->time().unscaledTime, 10.0 + 1.0 / 60, 1e-3);
  t.engine->SetTimeScale(1);
  // 61 frames are just over one second, which is enough for one call and one tick but not for a
  // second tick.
  t.Frames(61);
  EXPECT_EQ(probe->pings, 1);
  EXPECT_EQ(ticker->ticks, 1);
}

TEST_F(Scheduling, WorkOfADestroyedObjectIsDropped) {
  probe->Invoke("Ping", 0.5f);
  // Taken before the destroy, since the reference must turn false once the object is gone. The
  // plain `probe` pointer must not be used after that.
  Ref<Probe> ref = t.engine->Root("p")->GetRef<Probe>();
  t.engine->Destroy(*t.engine->Root("p"));
  t.engine->Destroy(*t.engine->Root("t"));
  t.Frames(120);
  EXPECT_FALSE(ref);
  EXPECT_EQ(t.engine->scheduler().pendingCalls(), 0u);
  EXPECT_EQ(t.engine->scheduler().runningRoutines(), 0u);
}

TEST_F(Scheduling, RoutinesStopWhenTheirObjectIsHiddenButDelayedCallsGoOn) {
  probe->Invoke("Ping", 0.5f);
  t.Frames(30);
  ticker->StartRoutine(ticker->EveryFrame());
  EXPECT_EQ(ticker->frames, 1);  // the first step runs at once
  t.Frames(3);
  // One step at the start plus one for each of the three frames.
  EXPECT_EQ(ticker->frames, 4);
  t.engine->Root("t")->SetActive(false);
  t.engine->Root("p")->SetActive(false);
  t.Frames(120);
  EXPECT_EQ(ticker->frames, 4);
  EXPECT_EQ(ticker->ticks, 0);
  // Covers both routines on the object: the one begun in Start and the one begun here.
  EXPECT_EQ(t.engine->scheduler().runningRoutines(), 0u);
  EXPECT_EQ(probe->pings, 1);
  t.engine->Root("t")->SetActive(true);
  t.Frames(120);
  EXPECT_EQ(ticker->ticks, 0);  // a stopped routine does not come back
}

}  // namespace
}  // namespace eng::testutil
