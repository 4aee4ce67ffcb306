/*
 * Runs the bag as a list of cells: finds room for pieces, totals their weight, sells waste and
 * keeps the stored string in step. Start goes through showbagdata, which feeds the stored stacks
 * to GetId, the same way in as a purchase, so merging, recounting and saving happen there. Other
 * classes reach the bag through _instance, set in Awake.
 */
#include "inventory/bag.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "inventory/BagData.h"
#include "inventory/BagItemGrid.h"
#include "inventory/propinfo.h"
#include "survival/Audio.h"
#include "survival/playgame.h"

namespace {

int Clamped(std::int64_t v) { return int(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace

void bag::Fields(eng::FieldVisitor& v) {
  v("itemGridList", itemGridList);
  v("item", item);
  v("weight", weight);
  v("weightnum", weightnum);
  v("moneytext", moneytext);
}

void bag::Awake() { _instance = eng::Ref<bag>(std::static_pointer_cast<bag>(shared_from_this())); }

// The catalogue must have been read by now, or GetId turns every stored stack away.
void bag::Start() {
  sumweight();
  showbagdata();
}

BagItemGrid* bag::Cell(size_t i) const {
  eng::Object* o = i < itemGridList.size() ? itemGridList[i].get() : nullptr;
  return o ? o->Get<BagItemGrid>() : nullptr;
}

void bag::showmoney() {
  if (eng::Object* o = moneytext.get())
    if (auto* t = o->Get<eng::Text>()) t->text = std::to_string(engine().prefs().GetInt("money", 0));
}

void bag::sumweight() {
  // Summed in 64 bits and held at the int range at the end, so large stacks cannot wrap; 40 pieces
  // of weight 3 give 120 and a red number.
  std::int64_t total = 0;
  for (size_t i = 0; i < itemGridList.size(); ++i)
    if (BagItemGrid* cell = Cell(i); cell && cell->id != 0 && cell->info)
      total += std::int64_t(cell->info->weight) * cell->num;
  weight = Clamped(total);
  if (eng::Object* o = weightnum.get())
    if (auto* t = o->Get<eng::Text>()) {
      t->text = std::to_string(weight);
      t->color = weight > 100 ? eng::Color(1, 0, 0, 1) : eng::Color(0, 0, 0, 1);
    }
  weight = 0;
}

void bag::showbagdata() {
  // A copy taken before the loop, because a GetId call that adds a stack saves the bag and so
  // overwrites the store with only the stacks restored so far.
  const std::string stored = engine().prefs().GetString("bagdata");
  engine().log().Warning(stored);
  if (stored.empty() || stored == "0") return;
  BagRead read = FromBagData(stored);
  // Gaps close up: in an empty bag, stored ids 0,0,105 put 105 in the first cell, and a repeated
  // id joins its earlier stack.
  for (size_t pos = 0; pos < read.readable; ++pos)
    if (read.cells[pos].id != 0) GetId(read.cells[pos].id, read.cells[pos].num);
  if (read.damaged())
    engine().log().Info("bagdata: unreadable at position " + std::to_string(read.readable) +
                        "; the stacks before it are restored");
  engine().log().Info("555555555555555555555");
}

// Mirrors GetId's search for room; a purchase is charged on this answer, so the two must change
// together.
bool bag::CanTake(int id) const {
  if (!propinfo::Find(id)) return false;
  for (size_t i = 0; i < itemGridList.size(); ++i)
    if (BagItemGrid* cell = Cell(i); cell && (cell->id == id || cell->id == 0)) return true;
  return false;
}

void bag::GetId(int id, int num) {
  if (num < 1 || !propinfo::Find(id)) return;
  BagItemGrid* stack = nullptr;
  BagItemGrid* empty = nullptr;
  // An empty cell does not end the search, as the item's stack may come later: with ids 110, 0,
  // 105, new pieces of 105 go to the third cell.
  for (size_t i = 0; i < itemGridList.size() && !stack; ++i) {
    BagItemGrid* cell = Cell(i);
    if (!cell) continue;
    if (cell->id == id) stack = cell;
    else if (cell->id == 0 && !empty) empty = cell;
  }
  if (stack) {
    stack->PlusNum(num);
  } else if (empty) {
    // The icon has to exist first, since SetId gives the picture to an icon already in the cell.
    engine().Instantiate(item, &empty->object());
    empty->SetId(id, num);
  }
  sumweight();
  savebag();
}

void bag::savebag() {
  // A cell that cannot be found is written as id 0, count 0, which keeps the others at their
  // positions.
  BagCells cells{};
  for (size_t i = 0; i < cells.size(); ++i)
    if (BagItemGrid* cell = Cell(i)) cells[i] = {cell->id, cell->num};
  engine().prefs().SetString("bagdata", ToBagData(cells));
}

void bag::addprop() { GetId(engine().random().Range(101, 124), 1); }

void bag::sellwaste() {
  for (size_t i = 0; i < itemGridList.size(); ++i) {
    BagItemGrid* cell = Cell(i);
    if (!cell || cell->id == 0 || !cell->info || cell->info->type != ObjectType::waste) continue;
    // Worked out before disprop, which clears info and num: 4 pieces at 3 each pay 12.
    const int value = Clamped(std::int64_t(cell->info->price_sell) * cell->num);
    cell->disprop();
    if (playgame* stats = playgame::_instance.get()) stats->addmoney(value);
    // Written for every stack, paid or not, so the store keeps up with the cells.
    savebag();
    if (value > 0) {
      if (eng::Object* canvas = engine().Find("Canvas"))
        if (eng::Object* fx = engine().Instantiate("moneyfly", canvas)) fx->localPosition = {0, 0, 0};
      Audio::Sound(21);
    }
  }
  showmoney();
}

// Runs at every drag step and before a new panel opens, so it must do nothing when no panel is
// there.
void bag::a() {
  for (auto& c : object().children())
    if (c->name() == "useproppanel(Clone)") {
      c->SetActive(false);
      engine().Destroy(*c);
    }
}

CURBSIDE_CLASS(bag, c.op("showmoney", &bag::showmoney)
                        .op("sumweight", &bag::sumweight)
                        .op("showbagdata", &bag::showbagdata)
                        .op("GetId", &bag::GetId)
                        .op("savebag", &bag::savebag)
                        .op("addprop", &bag::addprop)
                        .op("sellwaste", &bag::sellwaste)
                        .op("a", &bag::a););
