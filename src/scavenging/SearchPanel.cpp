/*
 * Runs the search of one bin from opening to closing. Prepare either restores the cells from the
 * stored string or places the traps and schedules the item draw. While the panel is open, the
 * cells call back into EnsureItems, LowerCounter and BagFull, and closelaji turns the cells into a
 * string again. Traps must be placed before items, because a cell's add leaves a cell that already
 * shows a picture alone.
 */
#include "scavenging/SearchPanel.h"

#include <algorithm>

#include "ads/AdBridge.h"
#include "control/player.h"
#include "engine/core/Engine.h"
#include "engine/device/ParseNumber.h"
#include "engine/ui/Text.h"
#include "inventory/propinfo.h"
#include "scavenging/lajiGrid.h"

namespace {

eng::Text* TextOf(const eng::ObjectRef& r) {
  eng::Object* o = r.get();
  return o ? o->Get<eng::Text>() : nullptr;
}

}  // namespace

void SearchPanel::Fields(eng::FieldVisitor& v) {
  v("gridList", gridList);
  v("itemGridList", itemGridList);
  v("rangeNubers", rangeNubers);
  v("currxj", currxj);
  v("fulltxt", fulltxt);
  v("key", key);
}

// Settles only the key. The bin itself is read later, in Prepare, so viewsuccess can still replace
// the key of a panel it has just created.
void SearchPanel::Awake() {
  player* p = player::_instance.get();
  eng::Object* touched = p ? p->coller.get() : nullptr;
  if (touched && std::find(keys_.begin(), keys_.end(), touched->tag) != keys_.end()) key = touched->tag;
}

lajiGrid* SearchPanel::Cell(size_t i) const {
  eng::Object* o = i < itemGridList.size() ? itemGridList[i].get() : nullptr;
  return o ? o->Get<lajiGrid>() : nullptr;
}

void SearchPanel::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  const std::string stored = key.empty() ? "" : engine().prefs().GetString(key);
  BinRead read = FromBinString(stored, itemGridList.size(), [](int id) { return propinfo::Find(id) != nullptr; });
  if (!read.damage.empty()) engine().log().Info(key + ": damaged bin string (" + read.damage + "), drawn afresh");
  if (read.contents) {
    showoldlaji(*read.contents);
    return;
  }
  checkNumber();
  // Marks the draw as owed, so a tap or a close before the timer fires can do it early through
  // EnsureItems.
  itemsDue_ = true;
  Invoke("createitem", 0.2f);
}

void SearchPanel::showoldlaji(const BinContents& contents) {
  for (size_t p = 0; p < contents.cells.size(); ++p) {
    lajiGrid* cell = Cell(p);
    if (!cell) continue;
    const BinCell& stored = contents.cells[p];
    // A trap is known by its picture alone; its id stays 0.
    if (stored.code == kTrapCode) {
      cell->ShowTrap();
    } else if (stored.code != 0) {
      cell->id = stored.code;
      cell->SetIconName(stored.code);
    }
    if (stored.uncovered) cell->closezdimage();
    cell->zedangimage = stored.uncovered ? 1 : 0;
  }
  // The counter comes from the stored value and is not recounted from the covered traps.
  if (eng::Text* t = TextOf(currxj)) t->text = std::to_string(contents.counter);
}

void SearchPanel::checkNumber() {
  eng::Object* grid = gridList.get();
  const int cells = grid ? int(grid->childCount()) : 0;
  // Limiting the traps to the number of cells lets the loop end: 3 traps on 2 cells give 2
  // positions. With no cells the loop is not entered.
  const size_t traps = size_t(std::min(traps_, cells));
  while (mNumberList.size() < traps) {
    const int p = engine().random().Range(0, cells - 1);
    // A repeated position is drawn again, so the traps land on different cells.
    if (std::find(mNumberList.begin(), mNumberList.end(), p) != mNumberList.end()) continue;
    mNumberList.push_back(p);
    rangeNubers = p;
    engine().log().Info(std::to_string(p));
    if (auto* cell = grid->child(size_t(p))->Get<lajiGrid>()) cell->ShowTrap();
  }
}

void SearchPanel::createitem() {
  if (!itemsDue_) return;  // drawn already: a second draw would refill the empty cells
  itemsDue_ = false;
  for (size_t i = 0; i < itemGridList.size(); ++i)
    if (lajiGrid* cell = Cell(i)) cell->add();
}

// Prepare comes first because a tap or a close may arrive before Start has run. After a restore
// nothing is due and the cells stay as they are.
void SearchPanel::EnsureItems() {
  Prepare();
  if (!itemsDue_) return;
  CancelInvoke("createitem");
  createitem();
}

void SearchPanel::LowerCounter() {
  // The label's text is itself the counter: "3" is parsed, lowered and written back as "2".
  if (eng::Text* t = TextOf(currxj)) t->text = std::to_string(eng::ParseNumber<int>(t->text).value_or(0) - 1);
}

void SearchPanel::BagFull() {
  eng::Show(fulltxt, true);
  Invoke("hidefulltxt", 1);
}

void SearchPanel::hidefulltxt() { eng::Show(fulltxt, false); }

BinContents SearchPanel::Contents() const {
  BinContents c;
  for (size_t i = 0; i < itemGridList.size(); ++i) {
    lajiGrid* cell = Cell(i);
    if (!cell) continue;
    // The trap test goes first, since a trap's id of 0 would otherwise be stored as an empty cell.
    c.cells.push_back({cell->IsTrap() ? kTrapCode : cell->id, cell->zedangimage == 1});
  }
  eng::Text* t = TextOf(currxj);
  c.counter = t ? eng::ParseNumber<int>(t->text).value_or(0) : 0;
  return c;
}

void SearchPanel::closelaji() {
  if (closed_) return;
  AdBridge::HideBanner();
  EnsureItems();  // closed within 0.2 s: the items are drawn before the bin is stored
  // From here on a second close, a late refresh and taps on the cells are ignored.
  closed_ = true;
  const std::string stored = ToBinString(Contents());
  engine().log().Info(stored);
  if (!key.empty()) engine().prefs().SetString(key, stored);
  engine().Destroy(object());
}

// Only asks for the video; the refill itself is done in viewsuccess.
void SearchPanel::shuaxin() { AdBridge::RewardedVideo(outcome_); }

void SearchPanel::viewsuccess() {
  if (closed_) return;
  closed_ = true;  // the old contents are not stored
  // Written before the new panel is created, so that panel does not restore the old contents.
  if (!key.empty()) engine().prefs().SetString(key, "0");
  if (eng::Object* canvas = engine().Find("Canvas"))
    if (eng::Object* fresh = engine().Instantiate(resource_, canvas)) {
      fresh->localPosition = {0, 0, 0};
      if (auto* panel = fresh->Get<SearchPanel>()) panel->key = key;  // the same bin, whatever is touched now
    }
  engine().Destroy(object());
}
