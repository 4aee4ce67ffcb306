#pragma once
#include "engine/core/Behaviour.h"

// The mode choice: free roam, the story's levels, or back to the main menu.
class ModeSelection : public eng::Behaviour {
 public:
  eng::ObjectRef loading;  // the loading overlay

  void Fields(eng::FieldVisitor& v) override { v("loading", loading); }

  void FreeRoam();
  void StoryMode();
  void Back();
};
