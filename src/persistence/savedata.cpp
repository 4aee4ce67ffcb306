/*
 * Adds up frame time and, once three seconds have passed, copies a single reading of the player
 * state into both the slot in memory and its stored string.
 */
#include "persistence/savedata.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "persistence/PlayerState.h"
#include "persistence/SlotData.h"

void savedata::Update() {
  time += engine().time().deltaTime;
  if (time >= 3.0f) {
    SaveData();
    time = 0;
  }
}

void savedata::SaveData() {
  eng::PrefStore& prefs = engine().prefs();
  const int number = prefs.GetInt("data");
  if (number < 1 || number > 3) return;
  SlotRecord record = ReadPlayerState(prefs);
  // A null slot skips only the copy in memory; the string is still written.
  if (SlotData* slot = SlotNumber(number)) slot->record = record;
  prefs.SetString(SlotKey(number), ToSlotString(record));
}

CURBSIDE_CLASS(savedata, c.op("SaveData", &savedata::SaveData););
