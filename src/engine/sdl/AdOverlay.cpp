/*
 * Asks the engine's host afresh on each call which ad shows, keeping no state here, and hit-tests
 * presses against the close box.
 */
#include "engine/sdl/AdOverlay.h"

#include "engine/core/Engine.h"
#include "host/StandInAds.h"

namespace eng {

std::optional<AdView> ShowingAd(Engine& engine) {
  auto* ads = dynamic_cast<StandInAds*>(engine.android());
  if (!ads) return std::nullopt;
  if (ads->videoShowing()) return AdView{true, ads->videoSecondsLeft()};
  if (ads->interstitialShowing()) return AdView{false, ads->interstitialSecondsLeft()};
  return std::nullopt;
}

UiBox AdCloseBox(const ScreenSize& screen) {
  UiBox all = CanvasBox(screen);
  const float size = 64, margin = 20;
  // With the canvas maximum at (1920, 1080) the box runs from (1836, 996) to (1900, 1060).
  return UiBox{{all.max.x - margin - size, all.max.y - margin - size}, {all.max.x - margin, all.max.y - margin}, {1, 1}};
}

bool PressOnAd(Engine& engine, glm::vec2 screenPoint) {
  auto* ads = dynamic_cast<StandInAds*>(engine.android());
  if (!ads || !ShowingAd(engine)) return false;
  if (AdCloseBox(engine.screen()).Contains(ToCanvas(engine.screen(), screenPoint))) {
    // Video is tested first, as in ShowingAd, so the ad closed is the one reported.
    if (ads->videoShowing()) ads->Close();
    else ads->SkipInterstitial();
  }
  return true;
}

}  // namespace eng
