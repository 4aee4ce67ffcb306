#pragma once
#include "engine/core/Behaviour.h"

// Keeps its object's back towards "3rdPersonCamera", so that a flat sign
// reads from the camera wherever it goes.
class lookcamera : public eng::Behaviour {
 public:
  eng::ObjectRef maincamera;

  void Fields(eng::FieldVisitor& v) override { v("maincamera", maincamera); }
  void Start() override;
  void Update() override;
};
