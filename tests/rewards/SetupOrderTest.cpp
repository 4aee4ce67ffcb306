// Both reward buttons read "today" before the bins' day check rewrites it:
// the day check sets up later (order 1) wherever the scene puts it.
#include <gtest/gtest.h>

#include "../support/TestEngine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

namespace {

// Stands in for the bins' day check: at set-up it stores today's day number.
class DayCheckStandIn : public eng::Behaviour {
 public:
  void Start() override { engine().prefs().SetInt("today", engine().date().Today().DayNumber()); }
};
CURBSIDE_CLASS(DayCheckStandIn, c.setupOrder(1););

TEST(RewardSetupOrder, TheRewardsSeeTheDayStoredBeforeTheDayCheckRewritesIt) {
  eng::testutil::TestAssets assets;
  // The day check comes first in the scene, yet sets up after the rewards.
  assets.Scene("city", R"({"objects": [
      {"name": "DataManager", "components": [{"class": "DayCheckStandIn"}]},
      {"name": "daily", "components": [{"class": "meirjiangli"}]},
      {"name": "online", "components": [{"class": "zaixianjiangli"}]}]})");
  eng::testutil::TestEngine t(assets.root());
  t.prefs.SetInt("today", 20261221);  // yesterday, when both were used up
  t.prefs.SetInt("meirijiangli", 1);
  t.prefs.SetInt("zaixianjiangli", 5);
  std::string error;
  ASSERT_TRUE(t.engine->LoadSceneNow("city", &error)) << error;
  t.Frames(1);
  EXPECT_EQ(t.prefs.GetInt("today"), 20261222);
  EXPECT_EQ(t.prefs.GetInt("meirijiangli"), 0);   // a new day: claimable again
  EXPECT_EQ(t.prefs.GetInt("zaixianjiangli"), 1);  // the chain starts over
}

}  // namespace
