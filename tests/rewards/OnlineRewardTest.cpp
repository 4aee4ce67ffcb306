// The online reward chain: countdowns, the four stages, claims and reloads.
#include "RewardsTest.h"
#include "engine/ui/Image.h"

namespace {

// Stored days are plain yyyymmdd numbers. kToday - 1 is the day before only because this date is
// not the first of a month.
constexpr int kToday = 20261222;
constexpr const char* kButton = "Canvas/OnlineReward/button";

class OnlineReward : public RewardsTest {
 protected:
  std::string Countdown() { return TextOf(std::string(kButton) + "/daojishi"); }
  bool CountdownShown() { return Shown(std::string(kButton) + "/daojishi"); }
  bool ClaimShown() { return Shown(std::string(kButton) + "/lingqutxt"); }
  bool TomorrowShown() { return Shown(std::string(kButton) + "/mingrtxt"); }
  std::string Picture() { return At(std::string(kButton) + "/icon")->Get<eng::Image>()->sprite; }
  // Seconds of play in half-second frames, the newcomer kept fed so that
  // the long waits do not end in the game-over scene.
  void Play(float seconds) {
    // The half added before the cast rounds to the nearest whole frame, so a float product just
    // under a whole number does not lose one: Play(10) runs 20 frames.
    for (int frame = 0; frame < int(seconds * 2 + 0.5f); ++frame) {
      stats().hp = stats().hungry = stats().water = 100;
      t.Frames(1, 0.5f);
    }
  }
  void ClaimSingly() {
    Tap(kButton);
    Tap("Canvas/OnlineReward/zaixianpanel/box/get");
  }
  // Also reports the video as watched, so the reward has been paid, or refused, by the time this
  // returns.
  void ClaimDoubled() {
    Tap(kButton);
    Tap("Canvas/OnlineReward/zaixianpanel/box/double");
    VideoWatched();
  }
};

TEST_F(OnlineReward, AFirstStartCountsTenSecondsToTheFirstReward) {
  EnterCity();
  EXPECT_EQ(prefs().GetInt("zaixianjiangli"), 1);
  EXPECT_TRUE(t.Logged("在想奖励=====0"));
  EXPECT_EQ(Picture(), "image/item102");
  EXPECT_TRUE(CountdownShown());
  EXPECT_FALSE(Enabled(kButton));
  Wait(1.0f);
  EXPECT_EQ(Countdown(), "00:09");
  // Brings the total to 9.9 s, just short of the ten; the 0.2 s after it crosses the limit.
  Wait(8.9f);
  EXPECT_FALSE(Enabled(kButton));
  Wait(0.2f);
  EXPECT_EQ(Countdown(), "00:00");
  EXPECT_TRUE(Enabled(kButton));
  EXPECT_FALSE(CountdownShown());
  EXPECT_TRUE(ClaimShown());
}

TEST_F(OnlineReward, TheChainPaysEachStageAfterItsWaitAndEndsForTheDay) {
  EnterCity();
  Play(10);
  Tap(kButton);
  EXPECT_EQ(At("Canvas/OnlineReward/zaixianpanel/box/item")->Get<eng::Image>()->sprite, "image/item102");
  EXPECT_EQ(TextOf("Canvas/OnlineReward/zaixianpanel/box/text"), "矿泉水 ×1，看视频领 ×2");
  Tap("Canvas/OnlineReward/zaixianpanel/box/get");
  EXPECT_EQ(Held(102), 1);
  EXPECT_EQ(prefs().GetInt("zaixianjiangli"), 2);
  EXPECT_EQ(Picture(), "image/item106");
  EXPECT_FALSE(Shown("Canvas/OnlineReward/zaixianpanel"));
  EXPECT_FALSE(Enabled(kButton));
  Play(1);
  EXPECT_EQ(Countdown(), "04:59");
  // Stage 2 waits 300 s: 1 + 298 leaves one second on the display, and the next Play(1) ends the
  // wait exactly.
  Play(298);
  EXPECT_EQ(Countdown(), "00:01");
  Play(1);
  EXPECT_EQ(Countdown(), "00:00");
  EXPECT_TRUE(Enabled(kButton));
  ClaimDoubled();  // stage 2 doubled
  // Read after the claim: the closed panel still holds the offer of stage 2, although the chain
  // has moved on to stage 3.
  EXPECT_EQ(TextOf("Canvas/OnlineReward/zaixianpanel/box/text"), "泡面 ×1，看视频领 ×2");
  EXPECT_EQ(Held(106), 2);
  Play(300);
  ClaimSingly();  // stage 3
  EXPECT_EQ(Held(107), 1);
  EXPECT_EQ(Picture(), "image/item109");
  Play(300);
  ClaimSingly();  // stage 4: done for today, the button stays enabled
  EXPECT_EQ(Held(109), 1);
  EXPECT_EQ(prefs().GetInt("zaixianjiangli"), 5);
  EXPECT_TRUE(Enabled(kButton));
  EXPECT_TRUE(TomorrowShown());
  EXPECT_FALSE(CountdownShown());
  host.calls.clear();
  Tap(kButton);
  EXPECT_TRUE(Shown("Canvas/OnlineReward/tommorpanel"));
  EXPECT_TRUE(host.Called("showAdInGame(main)"));
  EXPECT_FALSE(Shown("Canvas/OnlineReward/zaixianpanel"));
  Tap("Canvas/OnlineReward/tommorpanel/box/ok");
  EXPECT_FALSE(Shown("Canvas/OnlineReward/tommorpanel"));
}

TEST_F(OnlineReward, TheFourthStageDoubledDisablesTheButtonUntilTheNextLoad) {
  // The slot's day has to be today, or the chain would start over at stage 1 and the stored 4
  // would be lost.
  prefs().SetInt("today", kToday);
  prefs().SetInt("zaixianjiangli", 4);
  EnterCity();
  EXPECT_EQ(Picture(), "image/item109");
  // Ten seconds are enough for a stage picked up from the store; a stage reached by a claim during
  // play waits 300 s.
  Play(10);
  ClaimDoubled();
  EXPECT_EQ(Held(109), 2);
  EXPECT_EQ(prefs().GetInt("zaixianjiangli"), 5);
  EXPECT_FALSE(Enabled(kButton));
  EXPECT_TRUE(TomorrowShown());
  ReloadCity();
  EXPECT_TRUE(Enabled(kButton));
  EXPECT_TRUE(TomorrowShown());
  EXPECT_EQ(Picture(), "image/item109");
}

TEST_F(OnlineReward, AClaimBeforeTheCountdownEndsPaysNothing) {
  EnterCity();
  // Messages reach the handlers although the button is disabled, so it is the claim's own check of
  // the countdown that refuses here.
  At(kButton)->Send("lingqu");
  EXPECT_EQ(Held(102), 0);
  At(kButton)->Send("lingqu2");
  VideoWatched();  // a video that ends before the wait is over
  EXPECT_EQ(Held(102), 0);
  EXPECT_EQ(prefs().GetInt("zaixianjiangli"), 1);
  Play(10);
  VideoWatched();  // reported again later: the request is spent
  EXPECT_EQ(Held(102), 0);
  // A new request is needed now that the early one is used up. It pays 2 and moves the stage from
  // 1 to 2; the extra report after it neither pays again nor moves the stage to 3.
  ClaimDoubled();
  EXPECT_EQ(Held(102), 2);
  VideoWatched();
  EXPECT_EQ(Held(102), 2);
  EXPECT_EQ(prefs().GetInt("zaixianjiangli"), 2);
}

TEST_F(OnlineReward, AReloadOnTheSameDayResumesTheStageWithATenSecondWait) {
  prefs().SetInt("today", kToday);  // as the bins' day check leaves it
  EnterCity();
  Play(10);
  ClaimSingly();
  Play(100);  // 200 s of the 300 left
  // The stage survives the reload but the time already waited does not: the new countdown is 10 s,
  // shorter than the 200 s that were left.
  ReloadCity();
  EXPECT_EQ(Picture(), "image/item106");
  Play(9);
  EXPECT_FALSE(Enabled(kButton));
  Play(1);
  EXPECT_TRUE(Enabled(kButton));
}

// A chain of today keeps its stage, and one of another day restarts at 1. The chain's own day
// outranks the slot's: a slot dated yesterday keeps stage 4 if the chain is dated today, while a
// slot dated today drops to 1 if the chain is dated yesterday.
TEST_F(OnlineReward, TheStoredStageByDay) {
  struct Case {
    int today, stage;
    const char* picture;
    int storedAfter;
    int deviceDay = 0;  // the day the chain belongs to; 0: absent (the slot's day decides)
  } cases[] = {
      {kToday, 3, "image/item107", 3},  {kToday, 5, "image/item109", 5},
      {kToday, 0, "image/item102", 0},  {kToday, 6, "image/item102", 6},
      {kToday, -3, "image/item102", -3}, {kToday - 1, 4, "image/item102", 1},
      {kToday - 1, 4, "image/item109", 4, kToday},  // another slot, the chain of today
      {kToday, 4, "image/item102", 1, kToday - 1},   // the chain of yesterday
  };
  for (auto c : cases) {
    prefs().SetInt("today", c.today);
    // The cases share one store, so the key is deleted where the slot's day should decide; a day
    // left in it would take precedence.
    if (c.deviceDay) prefs().SetInt("zaixianjianglitoday", c.deviceDay);
    else prefs().Delete("zaixianjianglitoday");
    prefs().SetInt("zaixianjiangli", c.stage);
    EnterCity();
    EXPECT_EQ(Picture(), c.picture) << c.stage;
    EXPECT_EQ(prefs().GetInt("zaixianjiangli"), c.storedAfter) << c.stage;
    // Entering the city leaves an out-of-range stage in the store as it is, and the first claim
    // replaces it. A stored 6 shows the picture of stage 1, stays 6 through the ten seconds, and
    // becomes 2 rather than 7.
    if (c.stage < 1 || c.stage > 5) {  // read as stage 1: its claim works after the wait
      Play(10);
      ClaimSingly();
      EXPECT_EQ(prefs().GetInt("zaixianjiangli"), 2) << c.stage;
    }
  }
}

}  // namespace
