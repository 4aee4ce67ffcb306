#include "host/StandInAds.h"

#include <gtest/gtest.h>

#include "../app/DriverProbe.h"
#include "../support/TestEngine.h"
#include "engine/core/ClassRegistry.h"

namespace {

using host::StandInAds;
using Mode = StandInAds::Mode;

// An engine whose Android host is the stand-in, with a bridge object that
// counts the videos paid.
struct AdsFixture {
  explicit AdsFixture(Mode mode, std::string bridge = "AdBridge")
      : ads(t.log, [&] {
          auto s = StandInAds::DefaultSettings(mode);
          s.bridgeObject = bridge;
          return s;
        }()) {
    probe = t.engine->CreateObject(bridge).AddBehaviour<DriverProbe>();
  }
  // Frames as the program runs them: the stand-in ticks before each.
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) {
      ads.Tick(*t.engine, dt);
      t.engine->Frame(dt);
    }
  }
  void AskVideo() { ads.CallStatic("showVideoInGame", {}); }
  eng::testutil::TestEngine t;
  StandInAds ads;
  DriverProbe* probe;
};

TEST(StandInAds, LogsEveryCallAndAnswersTheAdSwitch) {
  AdsFixture f(Mode::Manual);
  EXPECT_TRUE(f.ads.Available());
  f.ads.CallStatic("showAdInGame", {"main"});
  f.ads.CallStatic("exitGame", {"2", "x"});
  f.ads.CallStatic("getAdSwitch", {});
  EXPECT_EQ(f.ads.CallStaticInt("getAdSwitch1"), 0);
  EXPECT_EQ(f.ads.CallStaticInt("somethingElse"), 0);
  uint64_t cursor = 0;
  std::vector<std::string> lines;
  for (auto& l : f.t.log.Since(cursor)) lines.push_back(l.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"android: showAdInGame(main)", "android: exitGame(2, x)",
                                             "android: getAdSwitch()", "android: getAdSwitch1() = 0",
                                             "android: somethingElse() = 0"}));
  EXPECT_FALSE(f.ads.interstitialShowing());  // manual mode shows no interstitials
  EXPECT_EQ(StandInAds::DefaultSettings(Mode::Demo).adSwitch, 1);
  EXPECT_EQ(StandInAds::DefaultSettings(Mode::Instant).adSwitch, 0);
  AdsFixture demo(Mode::Demo);
  EXPECT_EQ(demo.ads.CallStaticInt("getAdSwitch1"), 1);
}

TEST(StandInAds, ManualVideosWaitForTheDriver) {
  AdsFixture f(Mode::Manual);
  f.AskVideo();
  f.Frames(10000);  // 1000 s: nothing ends by itself
  EXPECT_TRUE(f.ads.videoShowing());
  EXPECT_EQ(f.probe->paid, 0);
  EXPECT_TRUE(f.ads.Finish(*f.t.engine));
  EXPECT_FALSE(f.ads.videoShowing());
  EXPECT_EQ(f.probe->paid, 0);  // delivered between frames
  f.Frames(1);
  EXPECT_EQ(f.probe->paid, 1);
  EXPECT_FALSE(f.ads.Finish(*f.t.engine));
  f.AskVideo();
  EXPECT_TRUE(f.ads.Close());
  EXPECT_FALSE(f.ads.Close());
  f.Frames(5);
  EXPECT_EQ(f.probe->paid, 1);
  EXPECT_TRUE(f.t.Logged("android: rewarded video closed early"));
}

TEST(StandInAds, DemoVideosPayAfterFiveSecondsUnlessClosed) {
  AdsFixture f(Mode::Demo);
  f.AskVideo();
  f.Frames(20);  // 2 s
  EXPECT_TRUE(f.ads.videoShowing());
  EXPECT_NEAR(f.ads.videoSecondsLeft(), 3, 1e-4);
  f.AskVideo();  // a second request while one shows changes nothing
  f.Frames(29);
  EXPECT_EQ(f.probe->paid, 0);
  f.Frames(1);  // the tick that reaches 5 s posts; the frame it comes before delivers
  EXPECT_FALSE(f.ads.videoShowing());
  EXPECT_EQ(f.probe->paid, 1);
  EXPECT_EQ(f.ads.videoSecondsLeft(), 0);
  f.AskVideo();
  f.Frames(40);
  EXPECT_TRUE(f.ads.Close());
  f.Frames(40);
  EXPECT_EQ(f.probe->paid, 1);
}

TEST(StandInAds, DemoTimersEndOnTheFrameThatReachesThemWhateverTheFrameTime) {
  // Frame times that are no exact float (0.1, 0.02, 1/60) add up a hair short
  // of or past the decimal; the frame that makes 5 s (3 s, 60 s) still counts.
  const std::pair<float, int> cases[] = {{0.1f, 10}, {0.02f, 50}, {1.0f / 60, 60}, {0.25f, 4}};
  for (auto [dt, perSecond] : cases) {
    SCOPED_TRACE(dt);
    AdsFixture f(Mode::Demo);
    f.AskVideo();
    f.ads.CallStatic("showAdInGame", {"main"});
    f.Frames(3 * perSecond - 1, dt);
    EXPECT_TRUE(f.ads.interstitialShowing());
    f.Frames(1, dt);
    EXPECT_FALSE(f.ads.interstitialShowing());
    EXPECT_EQ(f.ads.interstitialSecondsLeft(), 0);
    f.Frames(2 * perSecond - 1, dt);
    EXPECT_EQ(f.probe->paid, 0);
    f.Frames(1, dt);
    EXPECT_EQ(f.probe->paid, 1);
    f.Frames(55 * perSecond - 1, dt);  // 60 s after the first interstitial, less a frame
    f.ads.CallStatic("showAdInGame", {"main"});
    EXPECT_FALSE(f.ads.interstitialShowing());
    f.Frames(1, dt);
    f.ads.CallStatic("showAdInGame", {"main"});
    EXPECT_TRUE(f.ads.interstitialShowing());
  }
}

TEST(StandInAds, DemoInterstitialsShowAtMostOnceAMinute) {
  AdsFixture f(Mode::Demo);
  f.ads.CallStatic("showAdInGame", {"main"});
  EXPECT_TRUE(f.ads.interstitialShowing());
  EXPECT_FLOAT_EQ(f.ads.interstitialSecondsLeft(), StandInAds::kInterstitialSeconds);
  f.Frames(31);  // 3.1 s
  EXPECT_FALSE(f.ads.interstitialShowing());
  f.ads.CallStatic("showAdInGame", {"noshow"});
  EXPECT_FALSE(f.ads.interstitialShowing());
  EXPECT_TRUE(f.t.Logged("android: interstitial skipped (one a minute)"));
  f.Frames(570);  // 60.1 s after the first
  f.ads.CallStatic("showAdInGame", {"main"});
  EXPECT_TRUE(f.ads.interstitialShowing());
  f.ads.SkipInterstitial();
  EXPECT_FALSE(f.ads.interstitialShowing());
  EXPECT_EQ(f.probe->paid, 0);  // interstitials never pay
}

TEST(StandInAds, InstantVideosPayInTheNextFrame) {
  AdsFixture f(Mode::Instant, "Bridge2");
  f.AskVideo();
  EXPECT_FALSE(f.ads.videoShowing());
  f.Frames(1);
  EXPECT_EQ(f.probe->paid, 1);
  f.Frames(10);
  EXPECT_EQ(f.probe->paid, 1);
  EXPECT_TRUE(f.t.Logged("android: rewarded video watched, viewsuccess to Bridge2"));
}

// The bridge's outcome code, as the stand-in reads it by the field's name.
struct AdsOutcomeCode : eng::Behaviour {
  int viewstate = 0;
  void Fields(eng::FieldVisitor& v) override { v("viewstate", viewstate); }
};
CURBSIDE_CLASS(AdsOutcomeCode);

TEST(StandInAds, DesktopShowsNoInterstitialAndAShortVideoThatSaysWhatItPays) {
  AdsFixture f(Mode::Desktop);
  auto* code = f.probe->object().AddBehaviour<AdsOutcomeCode>();
  EXPECT_EQ(f.ads.CallStaticInt("getAdSwitch1"), 0);
  f.ads.CallStatic("showAdInGame", {"main"});
  EXPECT_FALSE(f.ads.interstitialShowing());
  EXPECT_TRUE(f.t.Logged("android: showAdInGame(main)"));
  // Each outcome code has its words; an unknown one a plain promise.
  const std::pair<int, const char*> cases[] = {{1, "看完得 200 金钱"}, {8, "看完领取双倍每日奖励"}, {0, "看完可得奖励"}};
  for (auto [outcome, words] : cases) {
    SCOPED_TRACE(outcome);
    code->viewstate = outcome;
    int paid = f.probe->paid;
    f.AskVideo();
    f.Frames(1);
    EXPECT_EQ(f.ads.videoPays(), words);
    EXPECT_EQ(f.ads.skipLabel(), "跳过并领取");
    EXPECT_NEAR(f.ads.videoSecondsLeft(), 2.9, 1e-4);
    f.Frames(28);
    EXPECT_TRUE(f.ads.videoShowing());
    f.Frames(2);  // 3 s: paid
    EXPECT_FALSE(f.ads.videoShowing());
    EXPECT_EQ(f.probe->paid, paid + 1);
  }
  // Skipped: paid in the next frame; closed: never.
  f.AskVideo();
  f.Frames(3);
  f.ads.Skip();
  f.Frames(1);
  EXPECT_FALSE(f.ads.videoShowing());
  EXPECT_EQ(f.probe->paid, 4);
  f.AskVideo();
  f.Frames(3);
  EXPECT_TRUE(f.ads.Close());
  f.Frames(40);
  EXPECT_EQ(f.probe->paid, 4);
  f.ads.Skip();  // nothing open: nothing to skip
  f.AskVideo();
  f.Frames(1);
  EXPECT_TRUE(f.ads.videoShowing());
}

}  // namespace
