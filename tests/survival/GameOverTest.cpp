// The game-over scene: silence, back to the menu, or revive after a video.
#include "CityTest.h"

namespace {

class Over : public CityTest {
 protected:
  void Die() {
    prefs().SetInt("hp", 1);
    prefs().SetInt("money", 66);
    EnterCity();
    stats().addhp(-1);
    Wait(2.1f);
    ASSERT_EQ(e().sceneName(), "GameOver");
    t.Frames(1);
  }
};

TEST_F(Over, TheSoundStopsWhenTheSceneStarts) {
  Die();
  EXPECT_FALSE(At("Audio")->Get<eng::AudioSource>()->playing);
}

TEST_F(Over, ConfirmGoesToTheMenu) {
  Die();
  Tap("Canvas/confirm");
  EXPECT_EQ(e().sceneName(), "Main");
}

TEST_F(Over, ReviveOnlyAfterTheVideoIsWatched) {
  Die();
  Tap("Canvas/revive");
  EXPECT_TRUE(host.Called("showVideoInGame()"));
  Wait(1);  // the video is closed early: no answer comes
  EXPECT_EQ(e().sceneName(), "GameOver");
  EXPECT_EQ(prefs().GetInt("hp"), 0);
  e().PostMessage("AdBridge", "viewsuccess", std::nullopt);
  t.Frames(2);
  EXPECT_EQ(e().sceneName(), "game");
  EXPECT_EQ(stats().hp, 30);
  EXPECT_EQ(stats().hungry, 30);
  EXPECT_EQ(stats().water, 30);
  EXPECT_EQ(stats().money, 66);
}

// The scene says what ended the run and the money held: harm, or the need
// at 0 whose step took the last health point.
TEST_F(Over, SaysWhatEndedTheRunAndTheMoneyHeld) {
  struct Case {
    const char* name;
    int hungry, water;
    bool byDecay;
    const char* message;
  };
  const Case cases[] = {
      {"a blow", 40, 40, false, "你伤得太重，倒在了街头……"},
      {"a blow while starving", 0, 40, false, "你伤得太重，倒在了街头……"},
      {"hunger", 1, 40, true, "你饿得倒在了街头……"},
      {"thirst", 40, 1, true, "你渴得倒在了街头……"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs().SetInt("hp", 1);
    prefs().SetInt("hungry", c.hungry);
    prefs().SetInt("water", c.water);
    prefs().SetInt("money", 66);
    EnterCity();
    if (c.byDecay) Wait(5.1f);
    else stats().addhp(-1);
    Wait(2.1f);
    ASSERT_EQ(e().sceneName(), "GameOver");
    t.Frames(1);
    EXPECT_EQ(At("Canvas/message")->Get<eng::Text>()->text, c.message);
    EXPECT_EQ(At("Canvas/money")->Get<eng::Text>()->text, "身上还剩 66 元");
  }
}

}  // namespace
