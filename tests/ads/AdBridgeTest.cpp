// The ad bridge and AndroidCall against a fake Android host, in the menu scene
// that carries them.
#include <climits>
#include <random>

#include "../persistence/GameTest.h"
#include "ads/AdBridge.h"
#include "ads/AndroidCall.h"
#include "ads/RewardOutcome.h"
#include "engine/core/ClassRegistry.h"
#include "engine/world/AudioSource.h"
#include "survival/Audio.h"

namespace {

// Tests call the bridge directly, or go through Send when the route by object and operation name
// matters.
class Bridge : public GameTest {
 protected:
  AdBridge& bridge() { return *AdBridge::_Instance.get(); }
  // Posts by object and operation name, then steps one frame so that the message has been handled
  // when Send returns and checks can follow at once.
  void Send(const std::string& op, std::optional<std::string> arg = std::nullopt) {
    e().PostMessage("AdBridge", op, std::move(arg));
    t.Frames(1);
  }
};

TEST_F(Bridge, RequestsBecomeStaticCallsOfTheActivity) {
  Load("Main");
  EXPECT_TRUE(t.Logged("jni init finish"));
  EXPECT_TRUE(t.Logged("awake"));
  bridge().ShowAd("noshow");
  bridge().ShowAdXX();
  bridge().ShowAdZS();
  bridge().ShowAdBN();
  bridge().hideAdBN();
  bridge().showAdicon();
  bridge().hideAdicon();
  bridge().RequestStar();
  bridge().QuitGame();
  std::vector<std::string> expected = {"showAdInGame(noshow)", "showVideoInGame()", "exitGame(2)",
                                       "showBannerInGame()", "hideBannerInGame()", "showAdiconInGame()",
                                       "hideAdiconInGame()", "JavaStar()", "QuitGame()"};
  std::vector<std::string> calls;
  // rfind from position 0 matches only at the start of the text, so both getAdSwitch() and
  // getAdSwitch1() are dropped and the requests made above remain, in order.
  for (auto& c : host.calls)
    if (c.rfind("getAdSwitch", 0) != 0) calls.push_back(c);
  EXPECT_EQ(calls, expected);
  EXPECT_TRUE(t.Logged("调用安坐原生==========noshow"));
  EXPECT_TRUE(t.Logged("显示广告1"));
  EXPECT_TRUE(t.Logged("退出游戏"));
}

TEST_F(Bridge, WithoutAnActivityEveryCallIsSkippedButStillLogged) {
  // Must come before Load: the failure text checked below is logged while the scene starts.
  host.available = false;
  Load("Main");
  EXPECT_TRUE(t.Logged("get static object fail***"));
  bridge().ShowAd("main");
  bridge().ShowAdXX();
  Wait(3.5f);  // AndroidCall's switch and promotion routines
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(t.Logged("调用安坐原生==========main"));
  EXPECT_TRUE(t.Logged("显示广告1"));
  EXPECT_TRUE(t.Logged("get ad Switch  b=0"));
  EXPECT_EQ(AndroidCall::Instance->KeyAd, 0);
}

TEST_F(Bridge, OneBridgeLivesAcrossLoadsOfItsScene) {
  Load("Main");
  AdBridge* first = &bridge();
  // A mark to go with the address check: a new bridge could be given the old one's address, but it
  // would not carry this 4.
  first->viewstate = 4;
  // Leaves the menu, comes back, then loads the menu over itself; each of the last two loads
  // brings another copy of the bridge.
  for (const char* scene : {"game", "Main", "Main"}) {
    e().LoadScene(scene);
    t.Frames(2);
  }
  EXPECT_EQ(&bridge(), first);
  EXPECT_EQ(bridge().viewstate, 4);
  int bridges = 0;
  e().ForEachObject([&](eng::Object& o) { bridges += o.name() == "AdBridge"; });
  EXPECT_EQ(bridges, 1);
}

TEST_F(Bridge, KeepAliveListKeepsTheFirstSoundPlayerAndAndroidCall) {
  Load("Main");
  Audio* audio = Audio::_instance.get();
  AndroidCall* call = AndroidCall::Instance.get();
  ASSERT_TRUE(audio && call);
  e().LoadScene("game");
  t.Frames(1);
  e().LoadScene("Main");
  t.Frames(2);
  EXPECT_EQ(Audio::_instance.get(), audio);
  EXPECT_EQ(AndroidCall::Instance.get(), call);
  int players = 0;
  // Counts by component, not by name, so a second player would be found under whatever name it
  // had.
  e().ForEachObject([&](eng::Object& o) { players += o.Get<Audio>() != nullptr; });
  EXPECT_EQ(players, 1);
  // The static call must reach the player that was kept: sound 3 becomes the clip "sfx/3" on that
  // object's own source.
  Audio::Sound(3);
  EXPECT_EQ(audio->object().Get<eng::AudioSource>()->clip, "sfx/3");
}

TEST_F(Bridge, SwitchPayTakesOnlyDecimalTexts) {
  Load("Main");
  // The rows run in order on one bridge, so a refused text shows as the value left by the row
  // before: "abc" and the empty text keep the 1, while "2x" and the number too large for an int
  // keep the -3.
  struct Case {
    const char* text;
    int expected;
  } cases[] = {{"1", 1}, {"abc", 1}, {"", 1}, {"0", 0}, {"-3", -3}, {"2x", -3}, {"99999999999", -3}};
  for (auto c : cases) {
    Send("SwitchPay", c.text);
    EXPECT_EQ(bridge().Switch, c.expected) << c.text;
  }
  EXPECT_TRUE(t.Logged("SwitchPay abc"));
}

TEST_F(Bridge, UnknownOutcomesDoNothing) {
  Load("Main");
  // Outcome 5 writes 30 to hp and loads another scene, so an unchanged 70 and scene name show that
  // nothing of the kind ran.
  prefs().SetInt("hp", 70);
  // 0 and 12 lie just outside the table's 1 to 11; 4 has a row, but this test has set no target
  // for it.
  for (int code : {0, -1, 12, 4}) {
    bridge().viewstate = code;
    Send("viewsuccess");
    EXPECT_EQ(prefs().GetInt("hp"), 70) << code;
    EXPECT_EQ(e().sceneName(), "Main") << code;
  }
}

TEST_F(Bridge, OutcomesWhosePayerIsAbsentDoNothing) {
  Load("Main");
  prefs().SetInt("hp", 70);
  bridge().viewnode = e().Find("Canvas")->ref();  // a live object, but not a payer
  for (int code : {2, 3, 4, 7, 8, 9, 10, 11}) {
    // Set again on each round, because a report puts the code back to 0.
    bridge().viewstate = code;
    Send("viewsuccess");
    EXPECT_EQ(prefs().GetInt("hp"), 70) << code;
    EXPECT_EQ(e().sceneName(), "Main") << code;
  }
}

// Outcomes reach their payer by class and operation name: a misspelt name
// would silently pay nothing, so every row whose class exists must name one
// of its operations.
TEST(RewardOutcome, EveryPayerClassThatExistsHasTheNamedOperation) {
  for (int code = 1; code <= 11; ++code) {
    const RewardOutcome* row = FindRewardOutcome(code);
    // Asserted, not expected, because the lines below read through the pointer.
    ASSERT_TRUE(row) << code;
    if (row->target == RewardOutcome::Target::Bridge) continue;
    // A class that is not registered is passed over; once it is registered, its row is checked
    // without a change here.
    if (const eng::ClassInfo* cls = eng::ClassRegistry::Get().Find(row->cls)) {
      EXPECT_TRUE(cls->FindOp(row->op)) << code << ": " << row->cls << "." << row->op;
    }
  }
  EXPECT_FALSE(FindRewardOutcome(0));
  EXPECT_FALSE(FindRewardOutcome(12));
}

TEST_F(Bridge, ReviveOutcomeFromTheGameOverScreenWritesThirtiesAndLoadsTheCity) {
  Load("Main");
  prefs().SetInt("money", 50);
  bridge().viewstate = 5;
  Send("viewsuccess");
  // Send's own frame runs the outcome; this one lets the scene load it asked for take place.
  t.Frames(1);
  EXPECT_EQ(e().sceneName(), "game");
  for (const char* key : {"hp", "hungry", "water"}) EXPECT_EQ(prefs().GetInt(key), 30) << key;
  // A revive touches only the three needs, so the money must stay as it was.
  EXPECT_EQ(prefs().GetInt("money"), 50);
}

TEST_F(Bridge, MenuReviveOutcomeNeedsTheMenuCanvas) {
  Load("Main");
  e().LoadScene("game");
  t.Frames(1);
  bridge().viewstate = 6;
  Send("viewsuccess");  // "Canvas" of the city has no menu: nothing happens
  // No hp was stored in this test, so the mere presence of the key would show that the outcome had
  // run.
  EXPECT_FALSE(prefs().Has("hp"));
}

TEST_F(Bridge, NewDayIsTrueOncePerDateAcrossRestarts) {
  Load("Main");  // AndroidCall has already tested today
  // Each new date is added as a slash and the text, so the first one stored has a slash in front
  // too.
  EXPECT_EQ(prefs().GetString("AllDay"), "/Tuesday, December 22, 2026");
  EXPECT_FALSE(bridge().isNewDay());
  t.date.Set({2026, 12, 23});
  // The call does more than ask: it also appends the new date. AndroidCall reads the same stored
  // text, so its call right after finds the date there and returns false.
  EXPECT_TRUE(bridge().isNewDay());
  EXPECT_FALSE(AndroidCall::Instance->isNewDay());
  EXPECT_EQ(prefs().GetString("AllDay"), "/Tuesday, December 22, 2026/Wednesday, December 23, 2026");
}

TEST_F(Bridge, EveryLoadOfTheMenuTestsTheDayEvenWhenItsAndroidCallIsADuplicate) {
  Load("Main");
  AndroidCall* first = AndroidCall::Instance.get();
  t.date.Set({2026, 12, 23});  // the game is left running past midnight
  e().LoadScene("game");
  t.Frames(1);
  e().LoadScene("Main");
  t.Frames(2);
  EXPECT_EQ(AndroidCall::Instance.get(), first);
  // The surviving AndroidCall is the old one, yet the second date is stored: the load itself
  // tested the day, so the bridge's call below finds nothing new.
  EXPECT_EQ(prefs().GetString("AllDay"), "/Tuesday, December 22, 2026/Wednesday, December 23, 2026");
  EXPECT_FALSE(bridge().isNewDay());
}

TEST_F(Bridge, NewDayCopesWithAnyStoredText) {
  Load("Main");
  const std::string today = "Tuesday, December 22, 2026";
  // The fixed seed gives the same texts on every run, so a failing round can be repeated.
  std::mt19937 rng(3);
  for (int round = 0; round < 2000; ++round) {
    std::string stored;
    int len = int(rng() % 40);
    // Takes every byte value, zero included, so the stored text may be neither printable nor valid
    // UTF-8.
    for (int i = 0; i < len; ++i) stored += char(rng() % 256);
    // Every third round puts today's text at a random place, with no slash needed around it. The +
    // 1 allows the very end and keeps the modulus above zero when the text is empty.
    if (round % 3 == 0) stored.insert(rng() % (stored.size() + 1), today);
    prefs().SetString("AllDay", stored);
    bool contained = stored.find(today) != std::string::npos;
    EXPECT_EQ(bridge().isNewDay(), !contained);
    // A text that already holds the date stays byte for byte; any other gets the slash and date at
    // its end, which makes the repeated call false.
    EXPECT_EQ(prefs().GetString("AllDay"), contained ? stored : stored + "/" + today);
    EXPECT_FALSE(bridge().isNewDay());
  }
}

TEST_F(Bridge, ProbabilityIsBelowTheDraw) {
  Load("Main");
  // The result hangs on a random draw, so both ends are tried many times: 1 must never succeed and
  // 101 must not fail once.
  for (int i = 0; i < 500; ++i) {
    EXPECT_FALSE(bridge().Probability(1));
    EXPECT_TRUE(bridge().Probability(101));
  }
}

class Call : public GameTest {};

TEST_F(Call, ReadsTheSwitchAfterHalfASecondAndPromotesWhenItIsOn) {
  host.adSwitch = 1;
  Load("Main");
  EXPECT_TRUE(t.Logged("你走没走AndroidSingle"));
  // The waits add up from the load: 0.4 s is short of the half second, 0.6 s is past it, and 3.1 s
  // is past the promotion.
  Wait(0.4f);
  EXPECT_FALSE(host.Called("getAdSwitch1()"));
  Wait(0.2f);
  EXPECT_TRUE(host.Called("getAdSwitch()"));
  EXPECT_EQ(AndroidCall::Instance->KeyAd, 1);
  EXPECT_TRUE(t.Logged("get ad Switch  b=1"));
  Wait(2.5f);
  EXPECT_TRUE(host.Called("showPushAd()"));
  EXPECT_TRUE(t.Logged("=====Open显示内推"));
}

TEST_F(Call, NoPromotionWhenTheSwitchIsOff) {
  Load("Main");
  Wait(3.5f);
  // Shows that the switch was really read, so the missing promotion comes from its 0 and not from
  // a routine that never ran.
  EXPECT_TRUE(host.Called("getAdSwitch1()"));
  EXPECT_FALSE(host.Called("showPushAd()"));
}

TEST_F(Call, SwitchPaySetsTheSwitch) {
  Load("Main");
  e().PostMessage("AndroidCall", "SwitchPay", "1");
  // Both messages are handled in the one frame below, in the order posted; "on" is no number and
  // leaves the 1 in place.
  e().PostMessage("AndroidCall", "SwitchPay", "on");
  t.Frames(1);
  EXPECT_EQ(AndroidCall::Instance->KeyAd, 1);
}

TEST_F(Call, DebugKeys) {
  Load("Main");
  e().input().KeyDown("p");
  e().input().KeyDown("o");
  t.Frames(1);
  EXPECT_TRUE(t.Logged("xingbuxing"));
  EXPECT_EQ(prefs().GetInt("TOTAL_CASH"), 5000);
  // O holds the int range instead of overflowing it.
  for (int cash : {INT_MAX - 4999, INT_MAX - 5000, INT_MAX}) {
    // O adds 5000: INT_MAX - 5000 lands exactly on the limit, INT_MAX - 4999 would pass it by one,
    // and INT_MAX has no room at all.
    prefs().SetInt("TOTAL_CASH", cash);
    // The key acts when it goes down, so it is let go for a frame before it can count as pressed
    // again.
    e().input().KeyUp("o");
    t.Frames(1);
    e().input().KeyDown("o");
    t.Frames(1);
    EXPECT_EQ(prefs().GetInt("TOTAL_CASH"), INT_MAX) << cash;
  }
}

}  // namespace
