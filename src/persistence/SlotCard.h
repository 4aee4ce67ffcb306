#pragma once
#include "engine/core/Behaviour.h"

// The face of a filled slot in the menu: its health, money and last day in
// `details`, and a hint that speaks of reviving when the slot's player is
// dead, of continuing otherwise; a dead slot's face (the parent of
// `details`) takes `deadTint`. Follows the slot every frame.
class SlotCard : public eng::Behaviour {
 public:
  int slot = 1;
  eng::ObjectRef details, hint;
  eng::Color deadTint{0.95f, 0.5f, 0.5f, 0.96f};
  void Fields(eng::FieldVisitor& v) override {
    v("slot", slot);
    v("details", details);
    v("hint", hint);
    v("deadTint", deadTint);
  }
  void Start() override;
  void Update() override;

 private:
  eng::Color aliveTint_{1, 1, 1, 1};  // the face's own colour
};
