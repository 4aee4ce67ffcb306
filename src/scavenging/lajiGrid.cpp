/*
 * Fills, shows and uncovers one cell. Its state lies partly in its picture, which tells a trap
 * from an item or an empty cell, while id names the item. Contents come from a fresh draw or from
 * the panel's restore, and Reveal later acts on them once. The panel is looked up among the
 * ancestors, and a cell without one can still be uncovered.
 */
#include "scavenging/lajiGrid.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "inventory/bag.h"
#include "inventory/propinfo.h"
#include "scavenging/LootTable.h"
#include "scavenging/SearchPanel.h"
#include "survival/Audio.h"
#include "survival/playgame.h"

eng::Image* lajiGrid::Picture() const {
  eng::Object* o = object().child(0);
  return o ? o->Get<eng::Image>() : nullptr;
}

SearchPanel* lajiGrid::Panel() const {
  for (eng::Object* o = object().parent(); o; o = o->parent())
    if (auto* p = o->Get<SearchPanel>()) return p;
  return nullptr;
}

std::string lajiGrid::PictureName() const {
  eng::Image* picture = Picture();
  if (!picture || !picture->object().activeSelf()) return "";
  // "image/5" gives "5". Without a slash, rfind returns npos, and npos + 1 wraps to 0, which keeps
  // the whole name.
  return picture->sprite.substr(picture->sprite.rfind('/') + 1);
}

void lajiGrid::ShowPicture(const std::string& sprite) {
  if (eng::Image* picture = Picture()) {
    picture->sprite = sprite;
    picture->object().SetActive(!sprite.empty());
  }
}

void lajiGrid::add() {
  if (PictureName().empty()) additem();
}

void lajiGrid::additem() {
  eng::RandomSource& random = engine().random();
  if (random.Range(1, 10) != 10) {
    id = 0;
    return;
  }
  const int drawn = DrawItem(random);
  // An id missing from the catalogue becomes 0, so the cell never offers an unknown item.
  id = propinfo::Find(drawn) ? drawn : 0;
  SetIconName(id);
}

void lajiGrid::SetIconName(int itemId) {
  if (auto info = propinfo::Find(itemId)) ShowPicture("image/" + info->icon_name);
}

void lajiGrid::ShowTrap() { ShowPicture("image/5"); }

void lajiGrid::closezdimage() {
  if (eng::Object* cover = object().child(1)) cover->SetActive(false);
}

void lajiGrid::Reveal() {
  SearchPanel* panel = Panel();
  if (zedangimage == 1 || (panel && panel->closed())) return;
  if (panel) panel->EnsureItems();  // a tap within 0.2 s finds the items drawn
  const bool trap = IsTrap();
  const bool item = !trap && !PictureName().empty();
  bag* b = bag::_instance.get();
  // Room is checked before the cover goes, so a refused item can be tapped again later.
  if (item && (!b || !b->CanTake(id))) {
    if (panel) panel->BagFull();
    return;
  }
  zedangimage = 1;
  closezdimage();
  if (trap) {
    if (panel) panel->LowerCounter();
    if (playgame* stats = playgame::_instance.get()) stats->addhp(-3);
  } else if (item) {
    Audio::Sound(35);
    // The bag cannot be null here: an item without a bag has already returned above.
    b->GetId(id, 1);
  } else {
    Audio::Sound(37);
    if (eng::Object* empty = object().FindChild("empty")) empty->SetActive(true);
  }
}

CURBSIDE_CLASS(lajiGrid, c.op("add", &lajiGrid::add)
                             .op("additem", &lajiGrid::additem)
                             .op("SetIconName", &lajiGrid::SetIconName)
                             .op("closezdimage", &lajiGrid::closezdimage););
