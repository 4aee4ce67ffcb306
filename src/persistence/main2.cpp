/*
 * Fills the three entries of the slot list from the live slot records. A slot counts as used when
 * its record has a player name; the entry of an unused one is left as it stands.
 */
#include "persistence/main2.h"

#include <functional>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "persistence/SlotData.h"
#include "survival/ShownName.h"

namespace {

// The first text on `o` or below it, in tree order.
eng::Text* FirstText(eng::Object& o) {
  if (auto* t = o.Get<eng::Text>()) return t;
  // Each child's whole subtree is searched before the next child, so a deep text in the first
  // child wins over a shallow one in the second.
  for (auto& c : o.children())
    if (auto* t = FirstText(*c)) return t;
  return nullptr;
}

}  // namespace

void main2::showdata() {
  eng::Log& log = engine().log();
  auto name = [](int n) {
    SlotData* s = SlotNumber(n);
    return s ? s->record.playername : std::string();
  };
  log.Info("main2");
  log.Info("存档1名字====" + name(1));
  log.Info("存档2名字====" + name(2));
  log.Info("存档3名字====" + name(3));
  const eng::ObjectRef* entries[] = {&dataobj1, &dataobj2, &dataobj3};
  for (int n = 1; n <= 3; ++n) {
    SlotData* slot = SlotNumber(n);
    eng::Object* entry = entries[n - 1]->get();
    if (!slot || slot->record.playername.empty() || !entry) continue;
    if (n == 2) log.Info("有存档2");
    if (n == 3) log.Info("有存档3");
    // Child 0 is the view of a used slot, child 1 that of an empty one.
    eng::Object* filled = entry->child(0);
    if (eng::Object* empty = entry->child(1)) empty->SetActive(false);
    if (!filled) continue;
    filled->SetActive(true);
    if (eng::Text* t = FirstText(*filled)) t->text = ShownName(slot->record.playername);
    // Set either way, so the mark also goes off for a living player.
    if (eng::Object* dead = filled->child(1)) dead->SetActive(slot->record.hp == 0);
  }
}

CURBSIDE_CLASS(main2, c.op("showdata", &main2::showdata););
