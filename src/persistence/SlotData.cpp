/*
 * Loads and clears the records of the save slots and finds a slot by its number. Start loads the
 * record and keeps the object across scene loads; others reach it through SlotNumber.
 */
#include "persistence/SlotData.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

void SlotData::Start() {
  initial();
  engine().DontDestroyOnLoad(object());
}

void SlotData::initial() {
  eng::PrefStore& prefs = engine().prefs();
  const std::string key = SlotKey(number_);
  const std::string text = prefs.GetString(key);
  if (loadLine_) engine().log().Info(loadLine_ + text);
  // Reset first, so an absent or damaged string leaves the defaults and not the previous record.
  record = SlotRecord{};
  // An absent key is an unused slot and passes silently; a key holding an empty string goes on and
  // is reported as damaged.
  if (!prefs.Has(key)) return;
  if (auto loaded = FromSlotString(text)) {
    record = *loaded;
  } else {
    engine().log().Warning(key + ": damaged slot string, the slot starts empty: " + text);
  }
}

void SlotData::del() {
  record = SlotRecord{};
  // With the key left in place, the next initial would bring the old game back.
  engine().prefs().Delete(SlotKey(number_));
}

std::string SlotKey(int number) { return "data" + std::to_string(number); }

SlotData* SlotNumber(int number) {
  switch (number) {
    case 1: return data1::_instance.get();
    case 2: return data2::_instance.get();
    case 3: return data3::_instance.get();
    default: return nullptr;
  }
}

// Slots load before anything that shows them.
CURBSIDE_CLASS(data1, c.op("initial", &data1::initial).op("del", &data1::del).setupOrder(-1););
CURBSIDE_CLASS(data2, c.op("initial", &data2::initial).op("del", &data2::del).setupOrder(-1););
CURBSIDE_CLASS(data3, c.op("initial", &data3::initial).op("del", &data3::del).setupOrder(-1););
