/*
 * Shows the money and explains the row the player chose. open switches the panel on and chooses
 * the first row; later the rows call Choose themselves, which moves the mark and fills the two
 * detail texts from the catalogue.
 */
#include "inventory/shop.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "inventory/propinfo.h"
#include "inventory/shopitem.h"
#include "survival/Audio.h"

namespace {

void SetText(const eng::ObjectRef& r, const std::string& text) {
  eng::Object* o = r.get();
  if (auto* t = o ? o->Get<eng::Text>() : nullptr) t->text = text;
}

}  // namespace

void shop::Update() {
  // Read from the prefs at each update, so the panel needs no word from a row when the amount
  // changes.
  if (eng::Object* o = moneynum.get())
    if (auto* t = o->Get<eng::Text>()) t->text = std::to_string(engine().prefs().GetInt("money", 0));
}

void shop::open() {
  object().SetActive(true);
  eng::Object* rows = content.get();
  eng::Object* first = rows ? rows->child(0) : nullptr;
  if (auto* row = first ? first->Get<shopitem>() : nullptr) Choose(row->ItemId());
}

void shop::close() {
  Audio::Sound(1);
  object().SetActive(false);
}

void shop::Choose(int id) {
  // The chosen row lights up, so the line below plainly speaks of it.
  if (eng::Object* rows = content.get())
    for (auto& child : rows->children())
      if (auto* row = child->Get<shopitem>())
        if (eng::Object* mark = child->FindChild("chosen")) mark->SetActive(row->ItemId() == id);
  // An id without an entry, such as the 0 of a row with no picture, blanks both texts instead of
  // leaving the previous item's.
  auto entry = propinfo::Find(id);
  const eng::StringTable& table = engine().strings();
  SetText(detailname, entry ? ItemName(table, *entry) : "");
  SetText(detaileffect, entry ? ItemEffect(table, *entry) : "");
}

CURBSIDE_CLASS(shop, c.op("open", &shop::open).op("close", &shop::close););
