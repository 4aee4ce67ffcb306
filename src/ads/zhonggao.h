#pragma once
#include "engine/core/Behaviour.h"

// A panel that hides itself 2.5 s after it is first shown.
class zhonggao : public eng::Behaviour {
 public:
  void Start() override { StartRoutine(HideLater()); }

 private:
  eng::Routine HideLater();
};
