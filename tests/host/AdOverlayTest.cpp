// The stand-in ad service's overlay: shown over the game, taking every press
// while it shows, closed by its cross.
#include "host/AdOverlay.h"

#include <gtest/gtest.h>

#include "engine/device/Log.h"
#include "host/StandInAds.h"

namespace eng {
namespace {

using host::AdOverlay;
using host::StandInAds;

class AdOverlayTest : public ::testing::Test {
 protected:
  AdOverlayTest() { log.SetEcho(false); }
  glm::vec2 CrossCentre() const {
    UiBox b = AdOverlay::CloseBox(screen);
    return (b.min + b.max) / 2.0f;
  }
  // The texts the overlay draws, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (auto& s : overlay.Shapes(screen))
      if (!s.text.empty()) texts.push_back(s.text);
    return texts;
  }
  Log log;
  StandInAds ads{log, StandInAds::DefaultSettings(StandInAds::Mode::Demo)};
  AdOverlay overlay{ads};
  ScreenSize screen{1280, 720};
};

TEST_F(AdOverlayTest, TheCrossClosesAVideoAndOtherPressesAreSwallowed) {
  EXPECT_FALSE(overlay.Showing());
  EXPECT_TRUE(overlay.Shapes(screen).empty());
  ads.CallStatic("showVideoInGame", {});
  ASSERT_TRUE(overlay.Showing());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"广告 / Ad", "视频还剩 5 秒 · 5 s left", "×"}));
  overlay.Press(screen, {640, 360});  // the middle of the ad: nothing happens
  EXPECT_TRUE(ads.videoShowing());
  overlay.Press(screen, CrossCentre());
  EXPECT_FALSE(ads.videoShowing());
  EXPECT_FALSE(overlay.Showing());
}

TEST_F(AdOverlayTest, TheCrossSkipsAnInterstitialAtAnyScreenSize) {
  screen = {800, 1200};  // portrait: the cross stays in the top-right corner
  glm::vec2 c = ToScreen(screen, CrossCentre());
  EXPECT_GT(c.x, 700);
  EXPECT_LT(c.y, 100);
  ads.CallStatic("showAdInGame", {});
  ASSERT_TRUE(overlay.Showing());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"广告 / Ad", "插屏广告还剩 3 秒 · 3 s left", "×"}));
  // The dark screen covers the whole screen, the cross is drawn where it is pressed.
  auto shapes = overlay.Shapes(screen);
  EXPECT_EQ(ToScreen(screen, shapes.front().max), glm::vec2(800, 0));
  EXPECT_EQ(shapes.back().min, AdOverlay::CloseBox(screen).min);
  overlay.Press(screen, CrossCentre());
  EXPECT_FALSE(ads.interstitialShowing());
}

// In manual mode a video ends only when the host says so, and the overlay
// says that plainly; the screen below never shows through.
TEST(AdOverlayManual, SaysItWaitsForTheHostOverAnOpaqueScreen) {
  Log log;
  log.SetEcho(false);
  StandInAds ads{log, StandInAds::DefaultSettings(StandInAds::Mode::Manual)};
  AdOverlay overlay{ads};
  ads.CallStatic("showVideoInGame", {});
  auto shapes = overlay.Shapes({1280, 720});
  ASSERT_FALSE(shapes.empty());
  EXPECT_EQ(shapes.front().color.a, 1);
  EXPECT_EQ(shapes[2].text, "等待宿主结束视频 · waiting for the host to end the video");
}

// A desktop video: the skip button pays (in the stand-in's next tick), the
// cross closes it unpaid; both stay inside the screen either way up.
TEST(AdOverlayDesktop, TheSkipButtonEndsTheVideoAndTheCrossClosesIt) {
  Log log;
  log.SetEcho(false);
  StandInAds ads{log, StandInAds::DefaultSettings(StandInAds::Mode::Desktop)};
  AdOverlay overlay{ads};
  for (ScreenSize screen : {ScreenSize{1280, 720}, ScreenSize{720, 1280}}) {
    UiBox skip = AdOverlay::SkipBox(screen), all = CanvasBox(screen);
    EXPECT_TRUE(all.Contains(skip.min) && all.Contains(skip.max));
    EXPECT_GE(ToScreen(screen, skip.max).x - ToScreen(screen, skip.min).x, 80);
    ads.CallStatic("showVideoInGame", {});
    ASSERT_TRUE(overlay.Showing());
    overlay.Press(screen, (skip.min + skip.max) / 2.0f);
    EXPECT_TRUE(ads.videoShowing());  // paid and ended by the next tick
    ads.Close();
    ads.CallStatic("showVideoInGame", {});
    UiBox cross = AdOverlay::CloseBox(screen);
    overlay.Press(screen, (cross.min + cross.max) / 2.0f);
    EXPECT_FALSE(ads.videoShowing());
  }
}

}  // namespace
}  // namespace eng
