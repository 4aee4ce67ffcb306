#pragma once
#include "engine/core/Behaviour.h"

// The hurt flash: hides itself 1 s after it is first shown (later showings
// are hidden by the survival stats).
class hpimage : public eng::Behaviour {
 public:
  void Start() override { StartRoutine(HideLater()); }

 private:
  eng::Routine HideLater();
};
