#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// The title of the panel of a filled slot: it speaks of reviving while the
// revive control is shown, of continuing otherwise.
class ContinueTitle : public eng::Behaviour {
 public:
  eng::ObjectRef revive;
  // The ids of its two titles in the string table.
  std::string continueText = "common.continue_game", reviveText = "slots.revive";
  void Fields(eng::FieldVisitor& v) override {
    v("revive", revive);
    v("continueText", continueText);
    v("reviveText", reviveText);
  }
  void Update() override;
};
