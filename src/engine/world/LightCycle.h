#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// Slides the Light on its object between a day and a dusk look on the game
// clock: from day at the start to dusk at half a period and back, eased.
// Only colours change, nothing the game reads.
class LightCycle : public Behaviour {
 public:
  float period = 600;  // scaled seconds of one day-dusk-day round
  Color dayColor{1, 0.96f, 0.88f, 1}, duskColor{1, 0.72f, 0.5f, 1};
  Color dayAmbient{0.42f, 0.42f, 0.5f, 1}, duskAmbient{0.29f, 0.27f, 0.4f, 1};
  void Fields(FieldVisitor& v) override {
    v("period", period);
    v("dayColor", dayColor);
    v("duskColor", duskColor);
    v("dayAmbient", dayAmbient);
    v("duskAmbient", duskAmbient);
  }
  void Update() override;
  // How far toward dusk the look is at `seconds`, 0 to 1.
  float DuskAt(double seconds) const;
};

}  // namespace eng
