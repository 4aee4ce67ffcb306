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

}  // namespace
