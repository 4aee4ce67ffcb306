#pragma once
#include "persistence/SlotRecord.h"

namespace eng {
class PrefStore;
}

// The running game in the preference store: one key per record field, named
// after it. Reading uses no defaults of its own: an absent int reads 0 and an
// absent text "" (the savers' view, not the survival stats'). A name
// longer than the name entry takes reads as its first characters.
SlotRecord ReadPlayerState(const eng::PrefStore& prefs);
void WritePlayerState(const SlotRecord& record, eng::PrefStore& prefs);
