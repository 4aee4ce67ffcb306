#pragma once
#include "engine/core/Behaviour.h"

// The level choice: ten level buttons under "Levels", each open once the
// level before it was won.
class LevelSelection : public eng::Behaviour {
 public:
  eng::ObjectRef loading;  // the loading overlay

  void Fields(eng::FieldVisitor& v) override { v("loading", loading); }
  void Start() override;

  void levelToLoad(int a);
  void Back();

 private:
  eng::Routine Locks();
};
