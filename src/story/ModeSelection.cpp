/*
 * Sends its three buttons through LoadBehindOverlay to their scenes. Each call asks for the clock
 * to be reset, so the scaled wait behind the overlay runs even after a paused game.
 */
#include "story/ModeSelection.h"

#include "engine/core/ClassRegistry.h"
#include "story/Screens.h"

void ModeSelection::FreeRoam() { StartRoutine(LoadBehindOverlay(*this, loading, "FreeRoam", true)); }

void ModeSelection::StoryMode() { StartRoutine(LoadBehindOverlay(*this, loading, "LevelSelection", true)); }

void ModeSelection::Back() { StartRoutine(LoadBehindOverlay(*this, loading, "MainMenu", true)); }

CURBSIDE_CLASS(ModeSelection, c.op("FreeRoam", &ModeSelection::FreeRoam)
                                  .op("StoryMode", &ModeSelection::StoryMode)
                                  .op("Back", &ModeSelection::Back););
