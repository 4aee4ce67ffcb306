#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

// The game-over scene: says what ended the run (health, hunger or thirst)
// and the money held; back to the menu, or revive by a rewarded video.
class GameOver : public eng::Behaviour {
 public:
  eng::ObjectRef message;  // the cause, a Text
  eng::ObjectRef money;    // the money held, a Text
  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
  void Localize(const eng::StringTable& table) override;
  void sure();
  void fuhuo();
};
