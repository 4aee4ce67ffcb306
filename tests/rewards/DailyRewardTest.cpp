// The daily reward: its look by day, the single and the doubled claim.
#include "RewardsTest.h"

namespace {

constexpr int kToday = 20261222;  // the test engine's date
constexpr const char* kButton = "Canvas/DailyReward/button";

class DailyReward : public RewardsTest {
 protected:
  // Both labels are checked, so a button that shows the two together, or neither, does not count
  // as claimable.
  bool Claimable() { return Shown(std::string(kButton) + "/lingqu") && !Shown(std::string(kButton) + "/mingr"); }
  void Claim() {
    Tap(kButton);
    Tap("Canvas/DailyReward/meirpanel/box/get");
  }
  // Stops once the video has been asked for. Nothing is paid until the test calls VideoWatched(),
  // which leaves room for other steps between the request and the end of the video.
  void ClaimDoubled() {
    Tap(kButton);
    Tap("Canvas/DailyReward/meirpanel/box/double");
    Tap("Canvas/DailyReward/doublegetpanel/box/watch");
  }
};

TEST_F(DailyReward, TheButtonByStoredDayAndClaim) {
  struct Case {
    const char* what;
    int today;        // the slot's stored day; 0: absent
    int claimed;      // -1: absent
    bool claimable;
    int deviceDay = 0;  // the day the shared flag belongs to; 0: absent (the slot's day decides)
  } cases[] = {
      {"first run", 0, -1, true},
      {"today, not claimed", kToday, 0, true},
      {"today, claimed", kToday, 1, false},
      {"yesterday, claimed", kToday - 1, 1, true},
      {"a later day, claimed", kToday + 1, 1, true},
      {"claimed today in another slot", kToday - 1, 1, false, kToday},
      {"a new slot after a claim today", 0, 1, false, kToday},
      {"claimed yesterday, this slot started today", kToday, 1, true, kToday - 1},
  };
  // The cases share one preference store, so a key that should be absent must be deleted, not just
  // left unset. EnterCity() leaves meirijianglitoday at 20261222; without the delete, "yesterday,
  // claimed" would be taken for a claim made today and come out not claimable.
  for (auto c : cases) {
    if (c.today) prefs().SetInt("today", c.today);
    else prefs().Delete("today");
    if (c.deviceDay) prefs().SetInt("meirijianglitoday", c.deviceDay);
    else prefs().Delete("meirijianglitoday");
    if (c.claimed >= 0) prefs().SetInt("meirijiangli", c.claimed);
    else prefs().Delete("meirijiangli");
    EnterCity();
    EXPECT_EQ(Claimable(), c.claimable) << c.what;
    EXPECT_EQ(Enabled(kButton), c.claimable) << c.what;
    // Entering the city rewrites the flag to match the button, so an outdated 1 becomes 0. A
    // missing flag must be stored as 0 too; GetInt alone cannot show that, since it reads 0 for an
    // absent key, hence the Has check.
    EXPECT_EQ(prefs().GetInt("meirijiangli"), c.claimable ? 0 : 1) << c.what;
    EXPECT_TRUE(prefs().Has("meirijiangli")) << c.what;
    EXPECT_EQ(prefs().GetInt("meirijianglitoday"), kToday) << c.what;
    EXPECT_TRUE(t.Logged("当前日期20261222"));
  }
}

TEST_F(DailyReward, TheSingleClaimGivesTwoOnceAndLastsUntilTomorrow) {
  prefs().SetInt("today", kToday);
  EnterCity();
  Claim();
  EXPECT_EQ(Held(109), 2);
  EXPECT_EQ(prefs().GetInt("meirijiangli"), 1);
  EXPECT_FALSE(Claimable());
  EXPECT_FALSE(Enabled(kButton));
  EXPECT_FALSE(Shown("Canvas/DailyReward/meirpanel"));
  EXPECT_TRUE(host.Called("hideBannerInGame()"));
  // A message reaches the handler even though the button is disabled, so this exercises the
  // claim's own check.
  At(kButton)->Send("getjiangli");  // claimed already: nothing
  EXPECT_EQ(Held(109), 2);
  ReloadCity();
  EXPECT_FALSE(Claimable());
  EXPECT_FALSE(Enabled(kButton));
  // The flag is still 1 and belongs to 20261222; moving the date to the 23rd is what makes it
  // outdated.
  t.date.Set({2026, 12, 23});
  prefs().SetInt("today", kToday);  // as the bins' day check left it yesterday
  ReloadCity();
  EXPECT_TRUE(Claimable());
  EXPECT_TRUE(Enabled(kButton));
}

TEST_F(DailyReward, TheDoubledClaimGivesFourOnceAfterTheVideo) {
  prefs().SetInt("today", kToday);
  EnterCity();
  ClaimDoubled();
  EXPECT_TRUE(host.Called("showAdInGame(main)"));
  EXPECT_TRUE(t.Logged("看视频"));
  EXPECT_EQ(bridge().viewstate, 8);
  EXPECT_EQ(bridge().viewnode.get(), At(kButton));
  EXPECT_EQ(Held(109), 0);  // not watched yet
  VideoWatched();
  EXPECT_EQ(Held(109), 4);
  EXPECT_TRUE(Shown("Canvas/DailyReward/getsuccesspanel"));
  EXPECT_FALSE(Shown("Canvas/DailyReward/doublegetpanel"));
  EXPECT_FALSE(Shown("Canvas/DailyReward/meirpanel"));
  EXPECT_FALSE(Claimable());
  EXPECT_FALSE(Enabled(kButton));
  VideoWatched();  // reported twice
  EXPECT_EQ(Held(109), 4);
  Tap("Canvas/DailyReward/getsuccesspanel/box/ok");
  EXPECT_FALSE(Shown("Canvas/DailyReward/getsuccesspanel"));
}

TEST_F(DailyReward, AVideoThatEndsAfterTheSingleClaimGivesNothing) {
  prefs().SetInt("today", kToday);
  EnterCity();
  ClaimDoubled();
  Tap("Canvas/DailyReward/doublegetpanel/box/close");
  Claim();
  EXPECT_FALSE(Shown("Canvas/DailyReward/doublegetpanel"));
  // Claim() set the flag after the video was requested, so the late report adds none of its four:
  // the count stays 2, not 6.
  VideoWatched();  // the doubled offer's video, late
  EXPECT_EQ(Held(109), 2);
  EXPECT_FALSE(Shown("Canvas/DailyReward/getsuccesspanel"));
}

}  // namespace
