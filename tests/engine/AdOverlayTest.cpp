// The stand-in ad service's overlay: shown over the game, taking every press
// while it shows, closed by its cross.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "host/StandInAds.h"
#include "engine/sdl/AdOverlay.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

class AdOverlayTest : public ::testing::Test {
 protected:
  AdOverlayTest() { adsLog.SetEcho(false); }
  glm::vec2 CrossCentre() {
    UiBox b = AdCloseBox(engine->screen());
    return ToScreen(engine->screen(), (b.min + b.max) / 2.0f);
  }
  Log adsLog;
  StandInAds ads{adsLog, StandInAds::DefaultSettings(StandInAds::Mode::Demo)};
  TestEngine t{CURBSIDE_ASSETS, &ads};
  std::unique_ptr<Engine>& engine = t.engine;
};

TEST_F(AdOverlayTest, TheCrossClosesAVideoAndOtherPressesAreSwallowed) {
  EXPECT_FALSE(ShowingAd(*engine));
  EXPECT_FALSE(PressOnAd(*engine, CrossCentre()));  // no ad: the press is the game's
  ads.CallStatic("showVideoInGame", {});
  auto shown = ShowingAd(*engine);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->video);
  EXPECT_GT(shown->secondsLeft, 0);
  EXPECT_TRUE(PressOnAd(*engine, {640, 360}));  // the middle of the ad: nothing happens
  EXPECT_TRUE(ads.videoShowing());
  EXPECT_TRUE(PressOnAd(*engine, CrossCentre()));
  EXPECT_FALSE(ads.videoShowing());
  EXPECT_FALSE(ShowingAd(*engine));
}

TEST_F(AdOverlayTest, TheCrossSkipsAnInterstitialAtAnyScreenSize) {
  engine->screen() = {800, 1200};  // portrait: the cross stays in the top-right corner
  glm::vec2 c = CrossCentre();
  EXPECT_GT(c.x, 700);
  EXPECT_LT(c.y, 100);
  ads.CallStatic("showAdInGame", {});
  auto shown = ShowingAd(*engine);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->video);
  EXPECT_TRUE(PressOnAd(*engine, c));
  EXPECT_FALSE(ads.interstitialShowing());
}

}  // namespace
}  // namespace eng::testutil
