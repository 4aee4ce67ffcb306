// The level fights played by kinds of player: on level 2 one who walks to
// the thugs, fights back and blocks the blows he sees coming wins and one
// who stands still loses; on the first and last level the scripted players
// of the balance benchmark.
#include <glm/geometric.hpp>

#include "../support/StoryPlayers.h"
#include "LevelTest.h"
#include "engine/thirdperson/ThirdPersonCamera.h"
#include "engine/thirdperson/ThirdPersonController.h"

namespace {

class Fight : public LevelTest {
 protected:
  // One frame of a player who turns the camera to the nearest thug, walks
  // up to him, aims, punches and blocks any wind-up within reach.
  void PlayWell(int frame) {
    eng::Input& in = e().input();
    for (const char* k : {"w", "l", "q"}) in.KeyUp(k);
    eng::Fighter* nearest = nullptr;
    float best = 1e9f;
    bool threat = false;
    for (auto& c : enemies()->children()) {
      auto* f = c->Get<eng::Fighter>();
      if (f->dead()) continue;
      glm::vec3 d = c->WorldPosition() - hero().WorldPosition();
      d.y = 0;
      float distance = glm::length(d);
      if (distance < best) {
        best = distance;
        nearest = f;
      }
      threat = threat || (f->phase() == eng::Fighter::Phase::Windup && distance < 2.2f);
    }
    if (!nearest) return;
    glm::vec3 d = nearest->object().WorldPosition() - hero().WorldPosition();
    At("3rdPersonCamera")->Get<eng::ThirdPersonCamera>()->yaw = glm::degrees(std::atan2(d.x, d.z));
    in.KeyDown("q");
    if (threat) in.KeyDown("l");
    else if (best > 1.4f) in.KeyDown("w");
    else if (frame % 20 == 0) hero().Get<eng::ThirdPersonController>()->Punch();
  }
};

TEST_F(Fight, APlayerWhoFightsAndBlocksWinsLevelTwo) {
  Enter(2);
  Ok();
  int frame = 0;
  for (; frame < 60 * 180 && !gameplay().decided(); ++frame) {
    PlayWell(frame);
    t.Frames(1);
  }
  ASSERT_TRUE(gameplay().decided());
  EXPECT_TRUE(Shown("Panels/LevelSucessPanel"));
  EXPECT_GT(heroFighter().health, 0);
  EXPECT_LT(heroFighter().health, heroFighter().maxHealth);  // the thugs landed blows too
  EXPECT_GT(frame, 60 * 20);  // a real fight, not a walk-over
  EXPECT_EQ(prefs().GetInt("level3", 1), 0);
}

TEST_F(Fight, APlayerWhoStandsAmongTheThugsLoses) {
  Enter(2);
  Ok();
  e().Place(hero(), {0, 0, 8});
  for (int i = 0; i < 60 * 120 && !gameplay().decided(); ++i) t.Frames(1);
  EXPECT_LE(heroFighter().health, 0);
  EXPECT_TRUE(Shown("Panels/LevelFailedPanel"));
  EXPECT_FALSE(Shown("Panels/LevelSucessPanel"));
}

}  // namespace

// The scripted players of the balance benchmark, on the levels where the
// curve matters most: the good one wins the first and the last level, the
// naive one (no guard) wins the first and loses the last.
TEST(FightCurve, TheGoodPlayerWinsTheLastLevelTheNaiveOneOnlyTheFirst) {
  using eng::testutil::StoryPlayer;
  using eng::testutil::StoryStyle;
  struct Case {
    int level;
    StoryStyle style;
    bool wins;
  } cases[] = {{1, StoryStyle::Good, true}, {10, StoryStyle::Good, true},
               {1, StoryStyle::Naive, true}, {10, StoryStyle::Naive, false}};
  for (auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.style == StoryStyle::Good ? " good" : " naive"));
    StoryPlayer player(c.level, 1, c.style);
    ASSERT_TRUE(player.loaded()) << player.error();
    eng::testutil::StoryOutcome out = player.Play();
    EXPECT_EQ(out.won, c.wins);
    EXPECT_EQ(out.thugsLeft == 0, c.wins);
    EXPECT_GT(out.seconds, 10);  // a real fight, not a walk-over
  }
}
