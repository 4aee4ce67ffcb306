#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// Shows a Fighter's health as the filled part of the Image on its object.
class HealthBar : public Behaviour {
 public:
  ObjectRef fighter;

  void Fields(FieldVisitor& v) override { v("fighter", fighter); }
  void Update() override;
};

}  // namespace eng
