#pragma once
#include "engine/core/Behaviour.h"

// Turns its own object around the player body with the horizontal pointer
// movement, between a press and a release on a screen area (whose
// EventTrigger calls press and release), scaled by the camera sensitivity.
class shijiao : public eng::Behaviour {
 public:
  eng::ObjectRef playerobj;
  bool isRotating = false;

  void Fields(eng::FieldVisitor& v) override {
    v("playerobj", playerobj);
    v("isRotating", isRotating);
  }
  void Update() override;
  void press();
  void release();
};
