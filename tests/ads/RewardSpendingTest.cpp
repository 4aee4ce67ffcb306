// A rewarded video pays at most once: the bridge spends its code and target
// when the outcome runs, and only a new request arms them again.
#include "../rewards/RewardsTest.h"
#include "ads/RewardOutcome.h"

namespace {

class Spending : public RewardsTest {};

TEST_F(Spending, ARepeatedReportPaysNothingUntilTheNextRequest) {
  prefs().SetInt("money", 50);
  EnterCity();
  AdBridge::RewardedVideo(1);
  VideoWatched();
  EXPECT_EQ(prefs().GetInt("money"), 250);
  EXPECT_EQ(bridge().viewstate, 0);
  VideoWatched();
  EXPECT_EQ(prefs().GetInt("money"), 250);
  AdBridge::RewardedVideo(1);
  VideoWatched();
  EXPECT_EQ(prefs().GetInt("money"), 450);
}

TEST_F(Spending, AnAskersTargetIsSpentWithItsCode) {
  prefs().SetInt("today", 20261222);
  EnterCity();
  eng::Object* daily = At("Canvas/DailyReward/button");
  AdBridge::RewardedVideo(8, *daily);
  EXPECT_EQ(bridge().viewnode.get(), daily);
  VideoWatched();
  EXPECT_EQ(Held(109), 4);
  EXPECT_EQ(bridge().viewnode.get(), nullptr);
  bridge().viewstate = 8;  // a code left behind without its asker pays no one
  VideoWatched();
  EXPECT_EQ(Held(109), 4);
}

TEST_F(Spending, AnOutcomeWhoseTargetIsGoneIsSpentToo) {
  prefs().SetInt("money", 50);
  EnterCity();
  eng::Object* ticket = e().Instantiate("caipiao", e().Find("Canvas"));
  t.Frames(1);
  AdBridge::RewardedVideo(2, *ticket);  // no trash-box panel is open
  VideoWatched();
  EXPECT_EQ(bridge().viewstate, 0);
  for (int code : {0, -1, 12, INT32_MAX}) {
    bridge().viewstate = code;
    VideoWatched();
    EXPECT_EQ(prefs().GetInt("money"), 50) << code;
    EXPECT_EQ(bridge().viewstate, 0) << code;
  }
}

}  // namespace
