/*
 * Moves stacks between bag cells by dragging their icons, and opens an item's use panel on a tap.
 * A drag lifts the icon out of its cell into a shared layer, follows the pointer, then puts it
 * back or hands it over. The id and count live in the cells' BagItemGrid, so EndDrag must change
 * the icon's parent and the cells' data together.
 */
#include "inventory/BagItem.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "inventory/BagItemGrid.h"
#include "inventory/bag.h"
#include "inventory/propinfo.h"
#include "inventory/useproppanel.h"

namespace {

// The cell a drop lands in: a cell itself, or the cell of the icon hit.
BagItemGrid* CellAt(eng::Object* target) {
  if (!target) return nullptr;
  if (target->tag == "baggrid") return target->Get<BagItemGrid>();
  if (target->tag == "item" && target->parent()) return target->parent()->Get<BagItemGrid>();
  return nullptr;
}

}  // namespace

eng::Image* BagItem::icon() const { return object().Get<eng::Image>(); }

void BagItem::SetIconName(const std::string& icon_name) {
  if (eng::Image* i = icon()) i->sprite = icon_name.empty() ? "" : "image/" + icon_name;
}

void BagItem::ResetPosition() { object().localPosition = {0, 0, 0}; }

void BagItem::OnPointer(eng::PointerKind kind, eng::PointerEvent& e) {
  switch (kind) {
    case eng::kBeginDrag: BeginDrag(e); break;
    case eng::kDrag: Drag(e); break;
    case eng::kEndDrag: EndDrag(e); break;
    case eng::kPointerClick: Tap(e); break;
    default: break;
  }
}

void BagItem::BeginDrag(eng::PointerEvent& e) {
  go = object().ref();
  // Noted before the icon changes parent below, as EndDrag has no other way back to the cell.
  oldparent = object().parent() ? object().parent()->ref() : eng::ObjectRef();
  // The icon follows the pointer above every cell, and lets the drop see
  // what lies beneath it.
  if (eng::Image* i = icon()) i->raycastTarget = false;
  if (bag* b = bag::_instance.get())
    if (eng::Object* layer = b->object().FindChild("moveprop")) object().SetParent(layer);
  Drag(e);
}

void BagItem::Drag(eng::PointerEvent& e) {
  if (eng::Object* o = go.get(); o && o->tag == "item") eng::PlaceAtScreen(engine(), *o, e.position);
  if (bag* b = bag::_instance.get()) b->a();
}

void BagItem::EndDrag(eng::PointerEvent& e) {
  if (eng::Image* i = icon()) i->raycastTarget = true;
  eng::Object* home = oldparent.get();
  if (!home) {  // the cell went away during the drag
    engine().Destroy(object());
    return;
  }
  // Back home first: a drop outside the cells or on the same cell then needs only the position
  // reset, and in a swap source->SetId finds this icon among its children.
  object().SetParent(home);
  BagItemGrid* source = home->Get<BagItemGrid>();
  BagItemGrid* target = CellAt(e.under.get());
  if (source && target && target != source) {
    if (target->id == 0) {
      object().SetParent(&target->object());
      // Runs after the icon has moved in, since SetId sets the picture on the icon it finds in the
      // cell, and before the source is cleared, since it reads the source's id and count.
      target->SetId(source->id, source->num);
      source->CleanrInfo();
    } else {
      // A filled cell swaps stacks whether the drop hit its icon or its edge.
      const int id = source->id, num = source->num;
      // The icons stay in their cells and only trade pictures. With 110 x3 dropped on 105 x2, the
      // source becomes 105 x2 and the target 110 x3, which needs the saved copies.
      source->SetId(target->id, target->num);
      target->SetId(id, num);
    }
  }
  ResetPosition();
}

void BagItem::Tap(eng::PointerEvent& e) {
  click = e.under;
  eng::Object* tapped = click.get();
  if (!tapped || tapped->tag != "item" || !tapped->parent()) return;
  BagItemGrid* cell = tapped->parent()->Get<BagItemGrid>();
  bag* b = bag::_instance.get();
  auto entry = cell ? propinfo::Find(cell->id) : nullptr;
  if (!b || !entry) return;
  // Closes a panel that is already open before the new one appears; a cell without a catalogue
  // entry has returned above and leaves the open one alone.
  b->a();
  eng::Object* panel = engine().Instantiate("useproppanel", &b->object());
  if (!panel) return;
  panel->localPosition = {0, 0, 0};
  if (auto* p = panel->Get<useproppanel>()) p->Open(*cell, *entry);
}

CURBSIDE_CLASS(BagItem);
