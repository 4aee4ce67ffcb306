// Both reward buttons read "today" before the bins' day check rewrites it:
// the day check sets up later (its set-up order) wherever the scene puts it.
#include "RewardsTest.h"
#include "engine/core/ClassRegistry.h"
#include "scavenging/DataManager.h"

namespace {

constexpr int kToday = 20261222;  // the test engine's date

// Yesterday both rewards were used up.
void UsedUpYesterday(eng::PrefStore& prefs) {
  prefs.SetInt("today", kToday - 1);
  prefs.SetInt("meirijiangli", 1);
  prefs.SetInt("zaixianjiangli", 5);
}

void ExpectANewDay(eng::PrefStore& prefs) {
  EXPECT_EQ(prefs.GetInt("today"), kToday);      // rewritten by the day check
  EXPECT_EQ(prefs.GetInt("meirijiangli"), 0);    // claimable again
  EXPECT_EQ(prefs.GetInt("zaixianjiangli"), 1);  // the chain starts over
}

TEST(RewardSetupOrder, TheDayCheckSetsUpAfterTheRewardsEvenWhenItComesFirst) {
  ASSERT_GT(eng::ClassRegistry::Get().Find("DataManager")->setupOrder,
            eng::ClassRegistry::Get().Find("meirjiangli")->setupOrder);
  ASSERT_EQ(eng::ClassRegistry::Get().Find("meirjiangli")->setupOrder,
            eng::ClassRegistry::Get().Find("zaixianjiangli")->setupOrder);
  eng::testutil::TestAssets assets;
  assets.Scene("city", R"({"objects": [
      {"name": "DataManager", "components": [{"class": "DataManager"}]},
      {"name": "daily", "components": [{"class": "meirjiangli"}]},
      {"name": "online", "components": [{"class": "zaixianjiangli"}]}]})");
  eng::testutil::TestEngine t(assets.root());
  UsedUpYesterday(t.prefs);
  std::string error;
  ASSERT_TRUE(t.engine->LoadSceneNow("city", &error)) << error;
  t.Frames(1);
  ExpectANewDay(t.prefs);
}

class CitySetupOrder : public RewardsTest {};

TEST_F(CitySetupOrder, TheCityStartedOnANewDayOffersBothRewardsAgain) {
  UsedUpYesterday(prefs());
  EnterCity();
  ExpectANewDay(prefs());
  EXPECT_TRUE(Shown("Canvas/DailyReward/button/lingqu"));
  EXPECT_EQ(At("Canvas/OnlineReward/button/icon")->Get<eng::Image>()->sprite, "image/item102");
  // Started again the same day, both keep today's state.
  Tap("Canvas/DailyReward/button");
  Tap("Canvas/DailyReward/meirpanel/box/get");
  ReloadCity();
  EXPECT_FALSE(Shown("Canvas/DailyReward/button/lingqu"));
  EXPECT_EQ(prefs().GetInt("meirijiangli"), 1);
}

}  // namespace
