#pragma once
#include "engine/core/Behaviour.h"

// The level's countdown: while it runs it shows the time left as mm:ss on
// `timetext`; once the time is out the level is lost 1 s later.
class timerscript : public eng::Behaviour {
 public:
  eng::ObjectRef timetext;
  float time = 0;  // seconds left

  void Fields(eng::FieldVisitor& v) override;
  void Update() override;

  void Lose();

 private:
  bool losePending_ = false;
};
