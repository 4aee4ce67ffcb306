#include "persistence/SlotCard.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "persistence/SlotData.h"

namespace {

void SetText(const eng::ObjectRef& ref, const std::string& text) {
  if (eng::Object* o = ref.get())
    if (auto* t = o->Get<eng::Text>()) t->text = text;
}

// 20261222 as "2026.12.22".
std::string Day(int yyyymmdd) {
  std::string d = std::to_string(yyyymmdd);
  if (d.size() != 8) return d;
  return d.substr(0, 4) + "." + d.substr(4, 2) + "." + d.substr(6, 2);
}

}  // namespace

void SlotCard::Update() {
  SlotData* s = SlotNumber(slot);
  if (!s) return;
  const SlotRecord& r = s->record;
  SetText(details, "生命 " + std::to_string(r.hp) + "    金钱 " + std::to_string(r.money) + "\n" + Day(r.today));
  SetText(hint, r.hp == 0 ? "点击复活" : "点击继续");
}

CURBSIDE_CLASS(SlotCard);
