#pragma once
#include "engine/core/Behaviour.h"

// The face of a filled slot in the menu: its health, money and last day in
// `details`, and a hint that speaks of reviving when the slot's player is
// dead, of continuing otherwise. Follows the slot every frame.
class SlotCard : public eng::Behaviour {
 public:
  int slot = 1;
  eng::ObjectRef details, hint;
  void Fields(eng::FieldVisitor& v) override {
    v("slot", slot);
    v("details", details);
    v("hint", hint);
  }
  void Update() override;
};
