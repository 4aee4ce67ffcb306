/*
 * Turns the ad service's state into shapes to draw and passes presses back to it, holding no state
 * of its own. Shapes and Press take the button areas from the same SkipBox and CloseBox, so what
 * is drawn and what reacts stay in step. When a video and an interstitial show together, the video
 * comes first in both.
 */
#include "host/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/StandInAds.h"

namespace host {

bool AdOverlay::Showing() const { return ads_.videoShowing() || ads_.interstitialShowing(); }

std::vector<eng::HostOverlay::Shape> AdOverlay::Shapes(const eng::ScreenSize& screen) const {
  if (!Showing()) return {};
  eng::UiBox all = CanvasBox(screen);
  float middle = all.max.y / 2;
  bool video = ads_.videoShowing();
  // Rounded up, so 4.2 s reads as 5 and 0 appears only once no time is left.
  int left = int(std::ceil(std::max(0.0f, video ? ads_.videoSecondsLeft() : ads_.interstitialSecondsLeft())));
  std::string line;
  if (video && ads_.mode() == StandInAds::Mode::Manual)  // only the host's finish or close ends it
    line = "等待宿主结束视频 · waiting for the host to end the video";
  else if (video)
    line = "视频还剩 " + std::to_string(left) + " 秒 · " + std::to_string(left) + " s left";
  else
    line = "插屏广告还剩 " + std::to_string(left) + " 秒 · " + std::to_string(left) + " s left";
  eng::UiBox cross = CloseBox(screen);
  if (video && ads_.mode() == StandInAds::Mode::Desktop) {
    eng::UiBox skip = SkipBox(screen);
    return {
        {all.min, all.max, {0.03f, 0.03f, 0.05f, 1}, "", 0},
        {{0, middle + 150}, {all.max.x, middle + 230}, {1, 0.85f, 0.4f, 1}, "广告 / Ad", 56},
        {{0, middle + 50}, {all.max.x, middle + 140}, {0.55f, 1, 0.5f, 1}, ads_.videoPays(), 44},
        {{0, middle - 30}, {all.max.x, middle + 40}, {0.9f, 0.9f, 0.9f, 1}, line, 32},
        {skip.min, skip.max, {0.95f, 0.66f, 0.24f, 1}, "", 0},
        {skip.min, skip.max, {0.12f, 0.08f, 0.04f, 1}, ads_.skipLabel(), 32},
        {cross.min, cross.max, {1, 1, 1, 0.15f}, "", 0},
        {cross.min, cross.max, {1, 1, 1, 1}, "×", 56},
    };
  }
  return {
      {all.min, all.max, {0.03f, 0.03f, 0.05f, 1}, "", 0},  // opaque: nothing of the game shows through
      {{0, middle}, {all.max.x, middle + 120}, {1, 0.85f, 0.4f, 1}, "广告 / Ad", 72},
      {{0, middle - 110}, {all.max.x, middle}, {0.9f, 0.9f, 0.9f, 1}, line, 32},
      {cross.min, cross.max, {1, 1, 1, 0.15f}, "", 0},
      {cross.min, cross.max, {1, 1, 1, 1}, "×", 56},
  };
}

void AdOverlay::Press(const eng::ScreenSize& screen, glm::vec2 canvasPoint) {
  // Skip only sets a flag that the service's next Tick acts on, so the video is still open when
  // the cross is tested below.
  if (ads_.videoShowing() && ads_.mode() == StandInAds::Mode::Desktop && SkipBox(screen).Contains(canvasPoint))
    ads_.Skip();
  if (!CloseBox(screen).Contains(canvasPoint)) return;
  // With both showing, the first press on the cross closes the video and leaves the interstitial
  // for another.
  if (ads_.videoShowing()) ads_.Close();
  else ads_.SkipInterstitial();
}

eng::UiBox AdOverlay::SkipBox(const eng::ScreenSize& screen) {
  eng::UiBox all = CanvasBox(screen);
  const float w = 400, h = 96, middle = all.max.y / 2;
  // Canvas y grows upwards. On a canvas 1080 high the middle is 540 and the button spans 364 to
  // 460, clear of the countdown line, which starts at 510.
  return eng::UiBox{{all.max.x / 2 - w / 2, middle - 80 - h}, {all.max.x / 2 + w / 2, middle - 80}, {1, 1}};
}

eng::UiBox AdOverlay::CloseBox(const eng::ScreenSize& screen) {
  eng::UiBox all = CanvasBox(screen);
  const float size = 64, margin = 20;
  // On a 1920 x 1080 canvas the cross spans x 1836 to 1900 and y 996 to 1060.
  return eng::UiBox{{all.max.x - margin - size, all.max.y - margin - size}, {all.max.x - margin, all.max.y - margin}, {1, 1}};
}

}  // namespace host
