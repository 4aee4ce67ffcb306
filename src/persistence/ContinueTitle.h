#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// The title of the panel of a filled slot: it speaks of reviving while the
// revive control is shown, of continuing otherwise.
class ContinueTitle : public eng::Behaviour {
 public:
  eng::ObjectRef revive;
  std::string continueText = "继续游戏", reviveText = "复活存档";
  void Fields(eng::FieldVisitor& v) override {
    v("revive", revive);
    v("continueText", continueText);
    v("reviveText", reviveText);
  }
  void Update() override;
};
