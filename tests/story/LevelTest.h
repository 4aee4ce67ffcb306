#pragma once
#include "StoryTest.h"
#include "engine/thirdperson/Fighter.h"
#include "engine/world/WorldSystems.h"
#include "story/Gameplay.h"

// The level scene with the world simulation, entered for one level as the
// level choice does.
class LevelTest : public StoryTest {
 protected:
  LevelTest() { eng::AddWorldSystems(e()); }
  void Enter(int level) {
    GameManager::Instance().selected_Level = level;
    Load("Level1");
    t.Frames(1);  // set-up
  }
  Gameplay& gameplay() { return *At("Gameplay")->Get<Gameplay>(); }
  eng::Object& hero() { return *At("3rdPersonController"); }
  eng::Fighter& heroFighter() { return *hero().Get<eng::Fighter>(); }
  eng::Object* enemies() { return e().Find("Enemies"); }
  eng::Fighter& enemy(size_t i) { return *enemies()->child(i)->Get<eng::Fighter>(); }
  // Every enemy of the group dead.
  void KillAll() {
    for (auto& c : enemies()->children()) c->Get<eng::Fighter>()->health = 0;
  }
  void Ok() { Tap("Panels/ObjectivePanel/box/ok"); }
};
