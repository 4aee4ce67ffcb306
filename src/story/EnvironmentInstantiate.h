#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// Places a copy of the scenery prefab `env` in the scene when its object is
// created.
class EnvironmentInstantiate : public eng::Behaviour {
 public:
  std::string env;

  void Fields(eng::FieldVisitor& v) override { v("env", env); }
  void Awake() override;
};
