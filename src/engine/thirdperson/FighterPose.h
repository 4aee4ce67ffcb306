#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// Shows the Fighter on its object through the PoseRig beside it: the
// fighter's pose each frame, `flash` (a mesh) in `windupColor` while a blow
// winds up so that a player can read it coming, and `healthBar` shrinking
// from its full width with the health, gone at death.
class FighterPose : public Behaviour {
 public:
  ObjectRef flash, healthBar;
  Color windupColor{1, 0.48f, 0.1f, 1};

  void Fields(FieldVisitor& v) override {
    v("flash", flash);
    v("healthBar", healthBar);
    v("windupColor", windupColor);
  }
  void Awake() override;
  void Update() override;

 private:
  Color flashColor_{1};
  float barWidth_ = 1;
};

}  // namespace eng
