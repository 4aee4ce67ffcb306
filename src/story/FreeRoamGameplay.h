#pragma once
#include "engine/core/Behaviour.h"

// The free-roam scene's pause panel and its ways back to the menus.
class FreeRoamGameplay : public eng::Behaviour {
 public:
  eng::ObjectRef PausePanel;

  void Fields(eng::FieldVisitor& v) override { v("PausePanel", PausePanel); }

  void Pause();
  void Resume();
  void Menu();
  void Levels();
};
