/*
 * Slides the pointer every frame and judges a press by its local x. Success is sent to the opener,
 * which is left to remove the panel, while a failure removes it here through the delayed del.
 */
#include "scavenging/unlocking.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

namespace {

constexpr float kTurn = 810;                     // local x where the pointer turns
constexpr float kZoneFrom = 190, kZoneTo = 470;  // local x of a successful pick, both included

}  // namespace

void unlocking::Fields(eng::FieldVisitor& v) {
  v("son", son);
  v("lost", lost);
  v("moveToLeft", moveToLeft);
  v("speed", speed);
  v("opener", opener);
}

void unlocking::Move() {
  eng::Object* pointer = son.get();
  if (!pointer) return;
  const float x = pointer->localPosition.x;
  // The direction is tested too, so a pointer that overshot to -815 turns once and does not flip
  // back while still beyond the end.
  if (x <= -kTurn && moveToLeft) moveToLeft = false;
  else if (x >= kTurn && !moveToLeft) moveToLeft = true;
  const float step = speed * engine().time().deltaTime * (moveToLeft ? -1.0f : 1.0f);
  pointer->SetWorldPosition(pointer->WorldPosition() + glm::vec3(step, 0, 0));
}

void unlocking::clicklock() {
  eng::Object* pointer = son.get();
  // A missing pointer counts as standing at 810, outside the zone, so the press fails.
  const float x = pointer ? pointer->localPosition.x : kTurn;
  if (x >= kZoneFrom && x <= kZoneTo) {
    engine().log().Info("开锁成功");
    if (eng::Object* o = opener.get()) o->Send("unlocked");
    return;
  }
  engine().log().Info("开锁失败");
  // With the opener gone, another press during the last second cannot open anything.
  opener.reset();
  eng::Show(lost, true);
  Invoke("del", 1);
}

void unlocking::del() { engine().Destroy(object()); }

CURBSIDE_CLASS(unlocking, c.op("clicklock", &unlocking::clicklock).op("del", &unlocking::del););
