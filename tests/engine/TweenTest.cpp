// Tweens of one coordinate of an element's anchored position, and the
// in-out bounce curve they use.
#include <gtest/gtest.h>

#include "engine/world/Ease.h"
#include "engine/core/Engine.h"
#include "engine/world/Tween.h"
#include "engine/world/TweenSystem.h"
#include "engine/world/WorldSystems.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

// Checks the bounce curve as a plain function first, then tweens at work in an engine. The fixture
// adds the world systems and a panel at (-600, 40); its tests start tweens, step frames and read
// the panel's position back. The tween system's running count must fall to zero once a tween ends
// or its object is destroyed. The last test does without that system.
TEST(Easing, InOutBounceEndsAtBothEndsPassesTheMiddleAndBouncesAtEachEnd) {
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutBounce, 0), 0);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutBounce, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutBounce, 1), 1);
  // Penner's values: symmetric about the middle, with a dip near each end.
  struct {
    float t, eased;
  } points[] = {{0.1f, 0.03f}, {0.2f, 0.11375f}, {0.8f, 0.88625f}, {0.9f, 0.97f}};
  // The points mirror each other: 0.1 gives 0.03 and 0.9 gives 0.97, which add up to 1.
  for (auto p : points) EXPECT_NEAR(Evaluate(Ease::InOutBounce, p.t), p.eased, 1e-4) << p.t;
  for (float t = 0; t <= 1; t += 0.01f) {
    EXPECT_NEAR(Evaluate(Ease::InOutBounce, t) + Evaluate(Ease::InOutBounce, 1 - t), 1, 1e-5) << t;
    EXPECT_GE(Evaluate(Ease::InOutBounce, t), 0);
    EXPECT_LE(Evaluate(Ease::InOutBounce, t), 1);
  }
  // Not monotonic: the bounces go back before going on.
  EXPECT_GT(Evaluate(Ease::InOutBounce, 0.1f), Evaluate(Ease::InOutBounce, 0.12f));
  EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutBounce, -1), 0);  // clamped
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutBounce, 2), 1);
}

class Tweening : public ::testing::Test {
 protected:
  void SetUp() override {
    AddWorldSystems(e());
    panel.rect = RectData{};
    panel.localPosition = {-600, 40, 0};
  }
  Engine& e() { return *t.engine; }
  TestEngine t;
  // Must stay declared after t: its initializer creates the object in t's engine, and members are
  // initialized in declaration order.
  Object& panel = e().CreateObject("panel");
};

TEST_F(Tweening, MovesOneCoordinateAfterTheDelayOverTheDuration) {
  Tween::MoveX(panel, 0, 1).SetDelay(0.5f).SetEase(Ease::InOutBounce);
  t.Frames(4, 0.1f);  // still waiting
  EXPECT_FLOAT_EQ(panel.localPosition.x, -600);
  // The start value is taken when the slide begins, after the delay.
  panel.localPosition.x = -400;
  // Now 1.0 s in all: 0.5 s of delay, then half of the 1 s slide from -400 to 0.
  t.Frames(6, 0.1f);  // halfway
  EXPECT_NEAR(panel.localPosition.x, -200, 0.5f);
  EXPECT_EQ(panel.localPosition.y, 40);
  // 1.6 s in all, past the end at 1.5 s, so x must be exactly 0.
  t.Frames(6, 0.1f);
  EXPECT_EQ(panel.localPosition.x, 0);
  EXPECT_EQ(e().system<TweenSystem>()->running(), 0u);
}

TEST_F(Tweening, TwoAxesSlideSideBySideToTheSameEnd) {
  Tween::MoveX(panel, 100, 0.4f);
  Tween::MoveY(panel, 100, 0.8f).SetDelay(0.2f);
  t.Frames(2, 0.1f);
  // 0.2 s of 0.4 s covers half of the 700 units, giving -250, while y is still at its delay.
  EXPECT_NEAR(panel.localPosition.x, -600 + 700 * 0.5f, 1e-3);
  EXPECT_EQ(panel.localPosition.y, 40);
  t.Frames(9, 0.1f);
  EXPECT_EQ(panel.localPosition, glm::vec3(100, 100, 0));
}

TEST_F(Tweening, StandsStillAtTimeScaleZeroAndEndsWithItsObject) {
  Tween::MoveY(panel, 0, 1);
  e().SetTimeScale(0);
  t.Frames(10, 0.1f);
  EXPECT_EQ(panel.localPosition.y, 40);
  e().SetTimeScale(1);
  t.Frames(2, 0.1f);
  // The ten frames at scale zero count for nothing: 0.2 s of 1 s takes 40 down to 32.
  EXPECT_NEAR(panel.localPosition.y, 32, 1e-3);
  e().Destroy(panel);
  t.Frames(1, 0.1f);
  t.Frames(1, 0.1f);
  EXPECT_EQ(e().system<TweenSystem>()->running(), 0u);
}

TEST_F(Tweening, AZeroDurationJumpsToTheEnd) {
  Tween::MoveX(panel, 12, 0);
  t.Frames(1);
  EXPECT_EQ(panel.localPosition.x, 12);
}

TEST(TweenWithoutSystem, GoesStraightToItsEndAndSaysSo) {
  TestEngine t;
  Object& o = t.engine->CreateObject("panel");
  Tween::MoveX(o, 7, 2).SetDelay(1);
  // No frame has run, so neither the delay nor the duration holds the value back.
  EXPECT_EQ(o.localPosition.x, 7);
  EXPECT_TRUE(t.Logged("without a TweenSystem"));
}

}  // namespace
}  // namespace eng::testutil
