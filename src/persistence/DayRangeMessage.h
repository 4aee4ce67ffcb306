#pragma once
#include "persistence/SlotRecord.h"

// The JSON export of the game being played: the slot record's fields in the
// same order, with the player's name under the key "name".
struct DayRangeMessage : SlotRecord {
  void Fields(eng::FieldVisitor& v) { SlotRecord::Fields(v, "name"); }
};
