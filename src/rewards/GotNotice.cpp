/*
 * Looks the item up in the catalogue and shows its name and count as a city notice; an id the
 * lookup does not find shows nothing.
 */
#include "rewards/GotNotice.h"

#include "engine/core/Engine.h"
#include "engine/core/StringTable.h"
#include "inventory/ObjectInfo.h"
#include "inventory/propinfo.h"
#include "survival/CityNotice.h"

void GotNotice(eng::Engine& engine, int item, int num) {
  auto entry = propinfo::Find(item);
  if (!entry) return;
  CityNotice::Show(engine, engine.strings().Format("rewards.got", ItemName(engine.strings(), *entry), num));
}
