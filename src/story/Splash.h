#pragma once
#include "engine/core/Behaviour.h"

// The story mode's first screen: the main menu follows after 8 s.
class Splash : public eng::Behaviour {
 public:
  void Start() override;

 private:
  eng::Routine ToMenu();
};
