#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// Health lying about: on a trigger collider, the first hurt Fighter of
// `team` that walks into it gains `amount` (up to its maxHealth) and the
// pick-up goes. A fighter at full health leaves it where it lies (to take
// it later he steps out and in again).
class HealthPickup : public Behaviour {
 public:
  int team = 0;
  float amount = 40;

  void Fields(FieldVisitor& v) override {
    v("team", team);
    v("amount", amount);
  }
  void OnTriggerEnter(Object& other) override;
};

}  // namespace eng
