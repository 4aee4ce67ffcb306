/*
 * Handles one shop row: its controls change the quantity, and buy makes the purchase. The row
 * keeps no numbers of its own; quantity and price are read from the texts on screen and the item
 * id from the name of the picture object. buy checks the quantity, the money and the bag's room,
 * in that order, before it charges and hands over the pieces.
 */
#include "inventory/shopitem.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "inventory/bag.h"
#include "inventory/shop.h"
#include "engine/device/ParseNumber.h"
#include "survival/Audio.h"
#include "survival/playgame.h"

namespace {

eng::Text* TextOf(const eng::ObjectRef& r) {
  eng::Object* o = r.get();
  return o ? o->Get<eng::Text>() : nullptr;
}

// The number a text shows; 0 when it shows none.
int NumberIn(const eng::ObjectRef& r) {
  eng::Text* t = TextOf(r);
  return t ? eng::ParseNumber<int>(t->text).value_or(0) : 0;
}

}  // namespace

void shopitem::Fields(eng::FieldVisitor& v) {
  v("itemnum", itemnum);
  v("itemmoney", itemmoney);
  v("item", item);
  v("tishi", tishi);
  v("successtxt", successtxt);
  v("fulltxt", fulltxt);
}

int shopitem::Quantity() const { return NumberIn(itemnum); }

void shopitem::SetQuantity(int quantity) {
  if (eng::Text* t = TextOf(itemnum)) t->text = std::to_string(quantity);
}

// A picture object named "105" sells item 105. A name that is not a number gives 0, an id the
// catalogue refuses, so buy gets no further than the bag check.
int shopitem::ItemId() const {
  eng::Object* picture = item.get();
  return picture ? eng::ParseNumber<int>(picture->name()).value_or(0) : 0;
}

// The nearest shop above the row takes the call; for a row outside a shop nothing happens.
void shopitem::choose() {
  for (eng::Object* o = object().parent(); o; o = o->parent())
    if (auto* s = o->Get<shop>()) return s->Choose(ItemId());
}

void shopitem::upclick() {
  choose();
  // Stays at INT_MAX, where adding one would overflow.
  SetQuantity(Quantity() == INT_MAX ? INT_MAX : Quantity() + 1);
}

void shopitem::downclick() {
  choose();
  SetQuantity(std::max(Quantity() - 1, 0));
}

// The hide step goes by name, so renaming a hide method means changing the string in buy and the
// op entry too.
void shopitem::Notice(const eng::ObjectRef& notice, const char* hide) {
  eng::Show(notice, true);
  Invoke(hide, 1);
}

void shopitem::buy() {
  choose();
  const int quantity = Quantity();
  if (quantity <= 0) return;
  // In 64 bits, as a price of 50000 times 50000 pieces is 2500000000, beyond an int.
  const std::int64_t cost = std::int64_t(NumberIn(itemmoney)) * quantity;
  if (engine().prefs().GetInt("money", 0) < cost) {
    Notice(tishi, "hidetishi");
    return;
  }
  const int id = ItemId();
  bag* b = bag::_instance.get();
  // Asked before charging, since GetId adds nothing and reports nothing when there is no room.
  if (!b || !b->CanTake(id)) {
    Notice(fulltxt, "hidefulltxt");
    return;
  }
  Audio::Sound(20);
  // Money covers the cost, so it fits an int; a negative price is held at the range.
  if (playgame* stats = playgame::_instance.get()) stats->addmoney(-int(std::max<std::int64_t>(cost, -INT_MAX)));
  b->GetId(id, quantity);
  Notice(successtxt, "hidesuccesstxt");
  SetQuantity(1);
}

// Each notice has its own hide method, so a hide still due for one does not cut another short.
void shopitem::hidetishi() { eng::Show(tishi, false); }

void shopitem::hidesuccesstxt() { eng::Show(successtxt, false); }

void shopitem::hidefulltxt() { eng::Show(fulltxt, false); }

CURBSIDE_CLASS(shopitem, c.op("choose", &shopitem::choose)
                             .op("upclick", &shopitem::upclick)
                             .op("downclick", &shopitem::downclick)
                             .op("buy", &shopitem::buy)
                             .op("hidetishi", &shopitem::hidetishi)
                             .op("hidesuccesstxt", &shopitem::hidesuccesstxt)
                             .op("hidefulltxt", &shopitem::hidefulltxt););
