#pragma once
#include "engine/core/Behaviour.h"

// Sets the player body's gait parameter directly: jump and walk.
class btn : public eng::Behaviour {
 public:
  eng::ObjectRef animator;  // the body, with its Animator

  void Fields(eng::FieldVisitor& v) override { v("animator", animator); }
  void jump();
  void walk();

 private:
  void State(int value);
};
