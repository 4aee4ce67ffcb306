// Health, satiety, thirst and money in the city: decay, notices, read-outs
// and death.
#include <limits>

#include "CityTest.h"
#include "ads/AdBridge.h"
#include "engine/world/Animator.h"

namespace {

const eng::Color kGreen(0, 1, 0, 1), kRed(1, 0, 0, 1);

class Survival : public CityTest {};

TEST_F(Survival, StartsFromThePlayerStateOrFullWhenAbsent) {
  // Just these two values are stored, so hp and water show the default of 100; the negative money
  // must come through unchanged.
  prefs().SetInt("hungry", 40);
  prefs().SetInt("money", -7);
  EnterCity();
  EXPECT_EQ(stats().hp, 100);
  EXPECT_EQ(stats().hungry, 40);
  EXPECT_EQ(stats().water, 100);
  EXPECT_EQ(stats().money, -7);
  EXPECT_TRUE(host.Called("showAdInGame(main)"));
  EXPECT_TRUE(host.Called("hideBannerInGame()"));
}

TEST_F(Survival, SatietyAndThirstFallEveryFiveSeconds) {
  EnterCity();
  // Stops just short of the first decay step at 5 seconds; the further 0.2 crosses it, taking 100
  // to 99 in both the fields and the store.
  Wait(4.9f);
  EXPECT_EQ(stats().hungry, 100);
  Wait(0.2f);
  EXPECT_EQ(stats().hungry, 99);
  EXPECT_EQ(stats().water, 99);
  EXPECT_EQ(prefs().GetInt("hungry"), 99);
  EXPECT_EQ(prefs().GetInt("water"), 99);
  EXPECT_EQ(TextOf("Canvas/GamePanel/hungrytext"), "-1");
  EXPECT_EQ(ColourOf("Canvas/GamePanel/watertext"), kRed);
  EXPECT_TRUE(Shown("Canvas/GamePanel/hungrytext"));
  // The read-out opened at about 5 seconds and closes some two seconds later, so it is gone by
  // 7.15. The next wait reaches 10.15, past the second step, which gives 98.
  Wait(2.05f);
  EXPECT_FALSE(Shown("Canvas/GamePanel/hungrytext"));
  Wait(3.0f);
  EXPECT_EQ(stats().hungry, 98);
}

// A notice depends on the value landed on, not on the range crossed: 45+10 passes 50 and ends at
// 55 without one, while 40+10 and 51-1 both land on 50 and show it. At the top the clamped result
// counts, so 95+20 becomes 100 and shows the notice, as does 100+5, which changes nothing.
TEST_F(Survival, NoticesAtExactlyFiftyAndAtTheTop) {
  struct Case {
    int from, add;
    const char* panel;  // null: no notice
    int result;
  } cases[] = {
      {45, 10, nullptr, 55}, {40, 10, "Canvas/hungry50panel", 50}, {51, -1, "Canvas/hungry50panel", 50},
      {100, 5, "Canvas/hungry100panel", 100}, {95, 20, "Canvas/hungry100panel", 100}, {49, 2, nullptr, 51},
  };
  EnterCity();
  for (auto c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + "+" + std::to_string(c.add));
    // A panel opened by one case would still be showing in the next, so both are hidden and the
    // recorded host calls cleared before each change.
    At("Canvas/hungry50panel")->SetActive(false);
    At("Canvas/hungry100panel")->SetActive(false);
    host.calls.clear();
    stats().hungry = c.from;
    stats().addhungry(c.add);
    EXPECT_EQ(stats().hungry, c.result);
    EXPECT_EQ(prefs().GetInt("hungry"), c.result);
    EXPECT_EQ(host.Called("showAdInGame(main)"), c.panel != nullptr);
    for (const char* p : {"Canvas/hungry50panel", "Canvas/hungry100panel"})
      EXPECT_EQ(Shown(p), c.panel && std::string(p) == c.panel) << p;
  }
  // The other two values follow the same rule, here reaching 50 once from above (60-10) and once
  // from below (40+10).
  stats().water = 60;
  stats().addwater(-10);
  EXPECT_TRUE(Shown("Canvas/water50panel"));
  stats().hp = 40;
  stats().addhp(10);
  EXPECT_TRUE(Shown("Canvas/hp50panel"));
}

TEST_F(Survival, HealingToTheTopShowsPlusInGreenAndNoHurtFlash) {
  prefs().SetInt("hp", 90);
  EnterCity();
  // 90+30 is held at 100, yet the read-out shows the amount asked for, +30, and not the 10
  // actually gained.
  stats().addhp(30);
  EXPECT_EQ(stats().hp, 100);
  EXPECT_EQ(prefs().GetInt("hp"), 100);
  EXPECT_EQ(TextOf("Canvas/GamePanel/hptext"), "+30");
  EXPECT_EQ(ColourOf("Canvas/GamePanel/hptext"), kGreen);
  EXPECT_TRUE(Shown("Canvas/hp100panel"));
  EXPECT_FALSE(Shown("Canvas/hpimage"));
}

TEST_F(Survival, ReadOutsShowZeroAndLossesPlainly) {
  EnterCity();
  // Zero takes the branch for losses in colour and sound, but is written without a sign.
  stats().showhptext(0);
  EXPECT_EQ(TextOf("Canvas/GamePanel/hptext"), "0");
  EXPECT_EQ(ColourOf("Canvas/GamePanel/hptext"), kRed);
  EXPECT_EQ(Clip(), "sfx/34");
  stats().showmoneytext(-15);
  EXPECT_EQ(TextOf("Canvas/GamePanel/moneytext"), "-15");
  EXPECT_NE(ColourOf("Canvas/GamePanel/moneytext"), kRed);  // money keeps its own colour
}

TEST_F(Survival, TheFirstScheduledCloseHidesAReadOutEvenAfterANewChange) {
  EnterCity();
  stats().addmoney(5);
  // The first change set its close for about 2 seconds. The second, at 1.5, does not postpone it,
  // so at 2.1 the text is hidden although +7 has been up for just 0.6 seconds.
  Wait(1.5f);
  stats().addmoney(7);
  EXPECT_EQ(TextOf("Canvas/GamePanel/moneytext"), "+7");
  Wait(0.6f);
  EXPECT_FALSE(Shown("Canvas/GamePanel/moneytext"));
}

TEST_F(Survival, MoneyAddsToTheStoredValueWithoutBounds) {
  EnterCity();
  prefs().SetInt("money", 30);  // the store, not the field, is the base
  stats().addmoney(-50);
  EXPECT_EQ(stats().money, -20);
  EXPECT_EQ(prefs().GetInt("money"), -20);
  EXPECT_EQ(TextOf("Canvas/GamePanel/moneytext"), "-50");
}

TEST_F(Survival, DamagedStoredValuesNeitherWrapAroundNorOverflow) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  // Out-of-range stored values must end up inside 0 to 100 after a change: the largest int plus 5
  // gives 100, and the smallest minus 1 gives 0 instead of wrapping to a large positive number.
  prefs().SetInt("hp", kMax);
  prefs().SetInt("hungry", kMin);
  EnterCity();
  stats().addhp(5);
  EXPECT_EQ(stats().hp, 100);
  stats().addhungry(-1);
  EXPECT_EQ(stats().hungry, 0);
  // Money has no game limit but stops at the limits of int: kMax-10+200 stays at kMax and
  // kMin+5-50 at kMin. The last case checks that ordinary arithmetic still works right at the
  // edge.
  struct Case {
    int stored, add, result;
  } cases[] = {{kMax - 10, 200, kMax}, {kMin + 5, -50, kMin}, {kMax, -1, kMax - 1}};
  for (auto c : cases) {
    prefs().SetInt("money", c.stored);
    stats().addmoney(c.add);
    EXPECT_EQ(prefs().GetInt("money"), c.result) << c.stored << " + " << c.add;
  }
}

TEST_F(Survival, StarvingCostsHealthForEachEmptyNeed) {
  prefs().SetInt("hungry", 0);
  prefs().SetInt("water", 0);
  prefs().SetInt("hp", 10);
  EnterCity();
  // One decay step passes with both needs at 0, and each costs one health point: 10-2 = 8. The
  // need itself stays at 0 though its read-out still says -1.
  Wait(5.1f);
  EXPECT_EQ(stats().hp, 8);
  EXPECT_EQ(prefs().GetInt("hp"), 8);
  EXPECT_EQ(stats().hungry, 0);
  EXPECT_EQ(TextOf("Canvas/GamePanel/hungrytext"), "-1");
  EXPECT_EQ(Clip(), "sfx/33");
  // Water is now 40, so the next step takes it to 39 and only hunger costs health: 8-1 = 7.
  stats().addwater(40);
  Wait(5.0f);
  EXPECT_EQ(stats().hp, 7);
  EXPECT_EQ(stats().water, 39);
}

TEST_F(Survival, DeathPlaysTheDeathAndTheGameOverSceneFollowsTwoSecondsLater) {
  prefs().SetInt("hp", 2);
  EnterCity();
  // Forgets the host calls made while entering the city, so the ad call checked at the end must
  // come from the death or what follows it.
  host.calls.clear();
  stats().addhp(-3);
  EXPECT_EQ(stats().hp, 0);
  EXPECT_EQ(prefs().GetInt("hp"), 0);
  EXPECT_TRUE(Shown("Canvas/hpimage"));
  EXPECT_EQ(Clip(), "sfx/28");  // after the loss's own sound 34
  // The clip shows only the last sound; a count of 2 shows that the loss sound was played before
  // it.
  EXPECT_EQ(At("Audio")->Get<eng::AudioSource>()->plays, 2);
  EXPECT_EQ(At("Player")->Get<eng::Animator>()->GetInteger("state"), 7);
  EXPECT_TRUE(t.Logged("游戏结束"));
  // The waits add up to 1.05, 1.95 and 2.05 seconds after the death: the hurt flash has gone by
  // the first, the city is still loaded at the second, and the scene has changed by the third.
  Wait(1.05f);
  EXPECT_FALSE(Shown("Canvas/hpimage"));
  Wait(0.9f);
  EXPECT_EQ(e().sceneName(), "game");
  Wait(0.1f);
  EXPECT_EQ(e().sceneName(), "GameOver");
  EXPECT_TRUE(host.Called("showAdInGame(noshow)"));
}

TEST_F(Survival, TheMoneyVideoPaysTwoHundredOnceForEachRequest) {
  prefs().SetInt("money", 50);
  EnterCity();
  Tap("Canvas/GamePanel/viewmoney");
  EXPECT_TRUE(host.Called("showVideoInGame()"));
  // Asking for the video pays nothing; the money comes with the success message.
  EXPECT_EQ(prefs().GetInt("money"), 50);
  e().PostMessage("AdBridge", "viewsuccess", std::nullopt);
  t.Frames(1);
  EXPECT_EQ(prefs().GetInt("money"), 250);
  EXPECT_EQ(TextOf("Canvas/GamePanel/moneytext"), "+200");
  // The first success used up the request, so this one leaves 250 unchanged. Only another tap
  // makes the next message pay, giving 450.
  e().PostMessage("AdBridge", "viewsuccess", std::nullopt);  // the same video reported again
  t.Frames(1);
  EXPECT_EQ(prefs().GetInt("money"), 250);
  Tap("Canvas/GamePanel/viewmoney");
  e().PostMessage("AdBridge", "viewsuccess", std::nullopt);
  t.Frames(1);
  EXPECT_EQ(prefs().GetInt("money"), 450);
}

}  // namespace
