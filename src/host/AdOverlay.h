#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/device/HostOverlay.h"
#include "engine/ui/Ui.h"

namespace host {

class StandInAds;

// The stand-in ad service's overlays, drawn over everything while a
// rewarded video or an interstitial shows: an opaque dark screen with
// "广告 / Ad", the seconds left (or, for a video in manual mode, that it waits
// for the host) and a close cross in the top-right corner. A press on
// the cross closes the video (unpaid) or skips the interstitial. A desktop
// video also says what it pays and has a skip button, which pays at once.
class AdOverlay : public eng::HostOverlay {
 public:
  explicit AdOverlay(StandInAds& ads) : ads_(ads) {}

  bool Showing() const override;
  std::vector<Shape> Shapes(const eng::ScreenSize& screen) const override;
  void Press(const eng::ScreenSize& screen, glm::vec2 canvasPoint) override;

  // The close cross, in canvas units.
  static eng::UiBox CloseBox(const eng::ScreenSize& screen);
  // The desktop video's skip button, in canvas units.
  static eng::UiBox SkipBox(const eng::ScreenSize& screen);

 private:
  StandInAds& ads_;
};

}  // namespace host
