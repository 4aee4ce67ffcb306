/*
 * Stops and restarts the free-roam clock together with its pause panel, and loads the menu scenes
 * by name without a loading overlay.
 */
#include "story/FreeRoamGameplay.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

void FreeRoamGameplay::Pause() {
  engine().SetTimeScale(0);
  eng::Show(PausePanel, true);
}

void FreeRoamGameplay::Resume() {
  engine().SetTimeScale(1);
  eng::Show(PausePanel, false);
}

void FreeRoamGameplay::Menu() { engine().LoadScene("MainMenu"); }

// The time scale stays as Pause left it; the ModeSelection buttons set it to 1 before their timed
// wait.
void FreeRoamGameplay::Levels() { engine().LoadScene("ModeSelection"); }

CURBSIDE_CLASS(FreeRoamGameplay, c.op("Pause", &FreeRoamGameplay::Pause)
                                     .op("Resume", &FreeRoamGameplay::Resume)
                                     .op("Menu", &FreeRoamGameplay::Menu)
                                     .op("Levels", &FreeRoamGameplay::Levels););
