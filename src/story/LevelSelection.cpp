/*
 * Opens or locks the level buttons from the stored preferences and passes the chosen level on to
 * the level scene. The number travels through GameManager, which outlives the scene load, because
 * one scene serves all the levels.
 */
#include "story/LevelSelection.h"

#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/world/AudioSource.h"
#include "story/GameManager.h"
#include "story/PrefsXY.h"
#include "story/Screens.h"

void LevelSelection::Start() {
  engine().SetTimeScale(1);
  StartRoutine(Locks());
  if (engine().prefs().GetInt("Sound") == 0)
    if (eng::AudioSource* music = BGSound(engine())) music->Stop();
}

// A locked button stays on screen but takes no presses; its child "lock",
// when it has one, shows the padlock.
eng::Routine LevelSelection::Locks() {
  co_await eng::NextFrame();
  if (eng::Object* levels = engine().Find("Levels")) {
    // Level 1 has no lock, so the loop begins at 2. Level n's button is child n - 1, which makes
    // the order of the children under "Levels" matter.
    for (int n = 2; n <= 10; ++n) {
      eng::Object* button = levels->child(size_t(n - 1));
      if (!button) continue;
      // An absent key counts as locked; Gameplay::Win opens a level by storing false.
      bool locked = PrefsXY::GetBool(engine().prefs(), "level" + std::to_string(n), true);
      if (auto* b = button->Get<eng::Button>()) b->interactable = !locked;
      if (eng::Object* lock = button->FindChild("lock")) lock->SetActive(locked);
    }
  }
  co_await eng::Seconds(0.3f);
}

void LevelSelection::levelToLoad(int a) {
  // Stored before the load starts, as Gameplay reads it while setting up the scene.
  GameManager::Instance().selected_Level = a;
  engine().log().Info(std::to_string(a));
  StartRoutine(LoadBehindOverlay(*this, loading, "Level1", false));
}

void LevelSelection::Back() { StartRoutine(LoadBehindOverlay(*this, loading, "ModeSelection", true)); }

CURBSIDE_CLASS(LevelSelection,
               c.op("levelToLoad", &LevelSelection::levelToLoad).op("Back", &LevelSelection::Back););
