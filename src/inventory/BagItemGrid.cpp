/*
 * Keeps one cell's stack and brings its icon, count label and the bag's weight along when the
 * stack changes. SetId and PlusNum change the count, and PlusNum hands over to disprop when it
 * reaches zero. useprop applies an item's effect, takes one piece through PlusNum, then has the
 * bag recount and save.
 */
#include "inventory/BagItemGrid.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "inventory/BagItem.h"
#include "inventory/bag.h"
#include "inventory/propinfo.h"
#include "survival/Audio.h"
#include "survival/playgame.h"

namespace {

// The sound of using an item: eating (2) or drinking (4); none for the rest.
int UseSound(int id) {
  switch (id) {
    case 101: case 104: case 105: case 106: case 110: case 111: case 112: case 113: case 114:
      return 2;
    case 102: case 103: case 115: case 116: case 117:
      return 4;
    default:
      return -1;
  }
}

}  // namespace

BagItem* BagItemGrid::Icon() const {
  // An icon removed this frame is still a child, so it is skipped; else a stack put into the cell
  // in the same frame would set its picture on the dying icon.
  for (auto& c : object().children())
    if (!c->destroyed())
      if (auto* icon = c->Get<BagItem>()) return icon;
  return nullptr;
}

void BagItemGrid::ShowCount(bool shown) {
  if (eng::Object* label = numLabel.get()) {
    label->SetActive(shown);
    if (auto* t = label->Get<eng::Text>()) t->text = std::to_string(num);
  }
}

void BagItemGrid::SetId(int newId, int newNum) {
  id = newId;
  // An id the catalogue lacks leaves info null and the icon without a picture.
  info = propinfo::Find(id);
  if (BagItem* icon = Icon()) icon->SetIconName(info ? info->icon_name : "");
  // Set before ShowCount, which writes num into the label.
  num = newNum;
  ShowCount(true);
}

void BagItemGrid::CleanrInfo() {
  info = nullptr;
  id = 0;
  num = 0;
  ShowCount(false);
}

void BagItemGrid::PlusNum(int add) {
  // Held at the int range: a huge purchase or a damaged store must not wrap.
  num = int(std::clamp<std::int64_t>(std::int64_t(num) + add, INT_MIN, INT_MAX));
  ShowCount(true);
  if (num == 0) disprop();
}

void BagItemGrid::disprop() {
  CleanrInfo();
  if (BagItem* icon = Icon()) {
    // Hidden at once: the removal itself waits for the end of the frame.
    icon->object().SetActive(false);
    engine().Destroy(icon->object());
  }
  if (bag* b = bag::_instance.get()) b->sumweight();
}

void BagItemGrid::useprop(int useId) {
  auto entry = propinfo::Find(useId);
  if (!entry) return;
  if (entry->type == ObjectType::lottery) {
    if (eng::Object* canvas = engine().Find("Canvas"))
      if (eng::Object* ticket = engine().Instantiate("caipiao", canvas)) ticket->localPosition = {0, 0, 0};
  } else if (entry->type == ObjectType::food) {
    if (playgame* stats = playgame::_instance.get()) {
      stats->addhp(entry->hp);
      stats->addhungry(entry->hungry);
      stats->addwater(entry->thirsty);
    }
  }
  // Taking the last piece runs disprop, which clears id and info; the sound below therefore goes
  // by useId.
  PlusNum(-1);
  bag* b = bag::_instance.get();
  // disprop recounts only for an emptied cell; this covers a stack with pieces left, such as 3
  // going to 2.
  if (b) b->sumweight();
  if (int sound = UseSound(useId); sound >= 0) Audio::Sound(sound);
  if (b) b->savebag();
}

CURBSIDE_CLASS(BagItemGrid, c.op("SetId", &BagItemGrid::SetId)
                                .op("CleanrInfo", &BagItemGrid::CleanrInfo)
                                .op("PlusNum", &BagItemGrid::PlusNum)
                                .op("disprop", &BagItemGrid::disprop)
                                .op("useprop", &BagItemGrid::useprop););
