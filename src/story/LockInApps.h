#pragma once
#include "engine/core/Behaviour.h"

// First-run set-up of the story mode: locks levels 2 to 10 and switches
// sound on, once per install.
class LockInApps : public eng::Behaviour {
 public:
  void Start() override;
};
