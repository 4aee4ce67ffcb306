/*
 * Takes the crate from approach to reward. Entering the trigger puts up the offer, openlock swaps
 * it for the lock panel, and a successful pick comes back through unlocked. The references offer_
 * and lock_ tell what is on screen, and Update renews the offer when both are empty and the body
 * is still inside.
 */
#include "scavenging/suoxiang.h"

#include "control/player.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "inventory/bag.h"
#include "inventory/propinfo.h"
#include "scavenging/LootTable.h"
#include "scavenging/unlocking.h"
#include "survival/Audio.h"
#include "survival/CityNotice.h"

namespace {

eng::Object* Under(eng::Engine& engine, const std::string& prefab) {
  eng::Object* canvas = engine.Find("Canvas");
  return canvas ? engine.Instantiate(prefab, canvas) : nullptr;
}

// Hidden at once, gone at the end of the frame.
void Remove(eng::Engine& engine, eng::ObjectRef& r) {
  if (eng::Object* o = r.get()) {
    o->SetActive(false);
    engine.Destroy(*o);
  }
  r.reset();
}

}  // namespace

void suoxiang::Fields(eng::FieldVisitor& v) {
  v("key", key);
  v("offerPrefab", offerPrefab);
  v("lockPrefab", lockPrefab);
}

void suoxiang::OnTriggerEnter(eng::Object& other) {
  if (!other.Get<player>()) return;
  inside_ = true;
  Offer();
}

void suoxiang::Offer() {
  if (offer_) return;
  if (eng::Object* o = Under(engine(), offerPrefab)) {
    // The button sends its press back to this crate's openlock.
    if (auto* b = o->Get<eng::Button>()) b->onClick = {eng::Binding{object().ref(), "openlock", {}}};
    offer_ = o->ref();
  }
}

void suoxiang::OnTriggerExit(eng::Object& other) {
  if (!other.Get<player>()) return;
  inside_ = false;
  // Only the offer goes when the body leaves; a lock panel already open stays.
  Remove(engine(), offer_);
}

void suoxiang::Update() {
  if (inside_ && !offer_ && !lock_) Offer();
}

void suoxiang::openlock() {
  Remove(engine(), offer_);
  if (lock_) return;
  if (eng::Object* o = Under(engine(), lockPrefab)) {
    o->localPosition = {0, 0, 0};
    // Without this link a successful pick would not reach unlocked.
    if (auto* lock = o->Get<unlocking>()) lock->opener = object().ref();
    lock_ = o->ref();
  }
}

void suoxiang::unlocked() {
  // The panel goes first, whether the pick then brings an item or only a notice.
  Remove(engine(), lock_);
  const int today = engine().date().Today().DayNumber();
  if (engine().prefs().GetInt(key) == today) {
    CityNotice::Show(engine(), engine().strings().Get("search.crate_done"));
    return;
  }
  const int id = DrawItem(engine().random());
  auto info = propinfo::Find(id);
  bag* b = bag::_instance.get();
  // Leaving here does not store the day, so a full bag does not use up today's opening; the next
  // pick draws a new item.
  if (!info || !b || !b->CanTake(id)) {
    CityNotice::Show(engine(), engine().strings().Get("search.crate_bag_full"));
    return;
  }
  // The day is stored only once the item is known to fit.
  engine().prefs().SetInt(key, today);
  engine().log().Info("木箱打开了：" + std::to_string(id));
  Audio::Sound(35);
  b->GetId(id, 1);
  CityNotice::Show(engine(), engine().strings().Format("search.crate_opened", ItemName(engine().strings(), *info)));
}

CURBSIDE_CLASS(suoxiang, c.op("openlock", &suoxiang::openlock)
                             .op("unlocked", &suoxiang::unlocked););
