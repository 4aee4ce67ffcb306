#pragma once
#include <glm/vec2.hpp>
#include <optional>

#include "engine/ui/Ui.h"

namespace eng {

class Engine;

// The stand-in ad service's overlays (desktop only), drawn over everything:
// a dark screen with "广告 / Ad", the seconds left and a close cross.
struct AdView {
  bool video;  // a rewarded video; otherwise an interstitial
  float secondsLeft;
};
// What shows now; nothing when the host is not the stand-in or shows no ad.
std::optional<AdView> ShowingAd(Engine& engine);
// The close cross, in canvas units: the top-right corner of the screen.
UiBox AdCloseBox(const ScreenSize& screen);
// A pointer press while an ad covers the screen belongs to the ad, not the
// game: on the cross it closes the ad. False when no ad shows.
bool PressOnAd(Engine& engine, glm::vec2 screenPoint);

}  // namespace eng
