/*
 * Shows one save slot's record on its card. Start keeps the face's own colour, and Update rewrites
 * the texts and the tint from the live record, so a change to the slot shows without a call to the
 * card.
 */
#include "persistence/SlotCard.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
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
  // Only eight digits can be split as a day; other numbers are shown unchanged, 0 as "0".
  if (d.size() != 8) return d;
  return d.substr(0, 4) + "." + d.substr(4, 2) + "." + d.substr(6, 2);
}

// The picture of the face the details sit on.
eng::Image* Face(const eng::ObjectRef& details) {
  eng::Object* d = details.get();
  return d && d->parent() ? d->parent()->Get<eng::Image>() : nullptr;
}

}  // namespace

void SlotCard::Start() {
  // Must be read before Update first tints the face, or the dead colour could be kept as the
  // living one.
  if (eng::Image* face = Face(details)) aliveTint_ = face->color;
}

void SlotCard::Update() {
  SlotData* s = SlotNumber(slot);
  // Without a live slot the card keeps what it last showed.
  if (!s) return;
  const SlotRecord& r = s->record;
  const eng::StringTable& table = engine().strings();
  SetText(details, table.Format("slots.details", r.hp, r.money, Day(r.today)));
  SetText(hint, table.Get(r.hp == 0 ? "slots.tap_revive" : "slots.tap_continue"));
  if (eng::Image* face = Face(details)) face->color = r.hp == 0 ? deadTint : aliveTint_;
}

CURBSIDE_CLASS(SlotCard);
