/*
 * Fills the panel for one tapped bag cell, then carries out the chosen button on that cell. Open
 * keeps a reference to the cell and the item id; use and throwaway go back to the cell through
 * Held and then end in close, which destroys the panel's object.
 */
#include "inventory/useproppanel.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "inventory/BagItemGrid.h"
#include "inventory/bag.h"
#include "inventory/propinfo.h"
#include "survival/CityNotice.h"

namespace {

constexpr float kButtonStep = 175;  // between the centres of the panel's buttons

void SetText(eng::Object* o, const std::string& text) {
  if (auto* t = o ? o->Get<eng::Text>() : nullptr) t->text = text;
}

}  // namespace

void useproppanel::Open(BagItemGrid& cell, const ObjectInfo& entry) {
  grid = cell.object().ref();
  id = cell.id;
  SetText(object().child(4), ItemName(engine().strings(), entry));
  SetText(object().child(5), ItemAbout(engine().strings(), entry));
  SetText(object().child(6), ItemEffect(engine().strings(), entry));
  // Waste cannot be used: without that button the other two close up in the middle.
  const bool usable = entry.type != ObjectType::waste;
  if (eng::Object* useButton = object().child(1)) useButton->SetActive(usable);
  // With three buttons the outer ones stand 175 either side of the centre; with two they stand at
  // -87.5 and 87.5, so neighbours stay 175 apart either way.
  const float step = usable ? kButtonStep : kButtonStep / 2;
  if (eng::Object* drop = object().child(2)) drop->localPosition.x = usable ? 0 : -step;
  if (eng::Object* close = object().child(3)) close->localPosition.x = step;
}

BagItemGrid* useproppanel::Held() const {
  eng::Object* o = grid.get();
  BagItemGrid* cell = o ? o->Get<BagItemGrid>() : nullptr;
  // An id of 0 matches nothing, so a panel that Open has not filled acts on no cell.
  return cell && cell->id == id && id != 0 && cell->num > 0 ? cell : nullptr;
}

void useproppanel::use() {
  if (BagItemGrid* cell = Held()) {
    auto entry = propinfo::Find(id);
    cell->useprop(id);
    if (entry && entry->type == ObjectType::food) {
      const eng::StringTable& table = engine().strings();
      CityNotice::Show(engine(), table.Format("item.used", ItemName(table, *entry), ItemEffect(table, *entry)));
    }
  }
  // Also reached when Held gives null: the tap then only closes the panel.
  close();
}

void useproppanel::throwaway() {
  if (BagItemGrid* cell = Held()) {
    cell->disprop();
    // Saved after disprop, so that the bag is written with the cell already changed.
    if (bag* b = bag::_instance.get()) b->savebag();
  }
  close();
}

void useproppanel::close() {
  object().SetActive(false);
  engine().Destroy(object());
}

CURBSIDE_CLASS(useproppanel, c.op("use", &useproppanel::use)
                                 .op("throwaway", &useproppanel::throwaway)
                                 .op("close", &useproppanel::close););
