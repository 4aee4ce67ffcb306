/*
 * Turns keys, the on-screen stick and the button flags into orders for the Fighter on the same
 * object. Update builds a walk direction relative to the camera, passes on movement, running and
 * blocking, settles the aim and its lock, and then hands over the one-shot moves. The operations
 * registered at the end set flags that Update reads together with the keys, or call the same move
 * methods the keys do.
 */
#include "engine/thirdperson/ThirdPersonController.h"

#include <glm/geometric.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/thirdperson/Fighter.h"
#include "engine/thirdperson/TouchStick.h"
#include "engine/ui/Image.h"

namespace eng {

namespace {

// Drops the height, so that ranges and directions are measured along the ground.
glm::vec3 Planar(glm::vec3 v) {
  v.y = 0;
  return v;
}

}  // namespace

void ThirdPersonController::Fields(FieldVisitor& v) {
  v("camera", camera);
  v("stick", stick);
  v("aimRange", aimRange);
  v("blockButton", blockButton);
  v("runButton", runButton);
  v("aimButton", aimButton);
  v("onColor", onColor);
  v("lockMarker", lockMarker);
  v("markerHeight", markerHeight);
}

void ThirdPersonController::ShowLock() {
  Object* marker = lockMarker.get();
  if (!marker) return;
  // aimTarget() names the nearest opponent even when not aiming, so aiming_ is tested first to
  // keep the marker hidden then.
  Fighter* target = aiming_ ? aimTarget() : nullptr;
  Fighter* self = fighter();
  if (!target || !self || self->dead()) {
    if (marker->activeSelf()) marker->SetActive(false);
    return;
  }
  if (!marker->activeSelf()) marker->SetActive(true);
  marker->SetWorldPosition(target->object().WorldPosition() + glm::vec3(0, markerHeight, 0));
}

void ThirdPersonController::Start() {
  // Same order as in ShowSwitches, since offColor_ is matched to the buttons by index alone.
  const ObjectRef* buttons[] = {&blockButton, &runButton, &aimButton};
  for (int i = 0; i < 3; ++i)
    if (Object* b = buttons[i]->get())
      if (auto* image = b->Get<Image>()) offColor_[i] = image->color;
}

void ThirdPersonController::ShowSwitches() {
  const ObjectRef* buttons[] = {&blockButton, &runButton, &aimButton};
  const bool on[] = {blockHeld_, runSwitch_, aimSwitch_};
  for (int i = 0; i < 3; ++i)
    if (Object* b = buttons[i]->get())
      if (auto* image = b->Get<Image>()) image->color = on[i] ? onColor : offColor_[i];
}

Fighter* ThirdPersonController::fighter() const { return object().Get<Fighter>(); }

// Height is left out of the distance, so an opponent on a ledge above counts as near as one
// directly below it.
bool ThirdPersonController::InRange(const Fighter& f) const {
  const Fighter* self = fighter();
  return self && f.team != self->team && !f.dead() && f.object().shown() &&
         glm::length(Planar(f.object().WorldPosition() - object().WorldPosition())) <= aimRange;
}

Fighter* ThirdPersonController::NearestInRange() const {
  glm::vec3 at = object().WorldPosition();
  Fighter* best = nullptr;
  float bestDistance = 0;
  for (Fighter* f : Fighter::All(engine())) {
    if (!InRange(*f)) continue;
    float d = glm::length(Planar(f->object().WorldPosition() - at));
    if (!best || d < bestDistance) {
      best = f;
      bestDistance = d;
    }
  }
  return best;
}

// A locked fighter who has died, been hidden or left aimRange no longer counts; the nearest one is
// returned in his place, and Update then stores him as the new lock.
Fighter* ThirdPersonController::aimTarget() const {
  Fighter* locked = locked_.get();
  return aiming_ && locked && InRange(*locked) ? locked : NearestInRange();
}

void ThirdPersonController::Update() {
  // Comes before the early return, so the buttons keep showing their state when the fighter is
  // dead or missing.
  ShowSwitches();
  Fighter* self = fighter();
  if (!self || self->dead()) {
    // Cleared before ShowLock, and also so that callers of aiming() do not see an aim held by a
    // dead fighter.
    aiming_ = false;
    ShowLock();
    return;
  }
  Input& in = engine().input();
  glm::vec2 wish(0);
  if (in.GetKey("w")) wish.y += 1;
  if (in.GetKey("s")) wish.y -= 1;
  if (in.GetKey("d")) wish.x += 1;
  if (in.GetKey("a")) wish.x -= 1;
  if (Object* s = stick.get(); s && s->shown())
    if (auto* touch = s->Get<TouchStick>()) wish += touch->value();
  // Keys and stick add up, so a longer sum is cut to length 1: W with D gives (1, 1), which
  // becomes about (0.71, 0.71). Shorter stick values keep their length.
  if (glm::length(wish) > 1) wish = glm::normalize(wish);

  glm::vec3 forward(0, 0, 1), right(1, 0, 0);
  if (Object* cam = camera.get()) {
    glm::vec3 f = Planar(cam->Forward());
    glm::vec3 r = Planar(cam->WorldRotation() * glm::vec3(1, 0, 0));
    // A camera looking straight down has no forward direction along the ground, and normalizing a
    // zero vector would give no usable result; the world axes stay in use then.
    if (glm::length(f) > 1e-4f && glm::length(r) > 1e-4f) {
      forward = glm::normalize(f);
      right = glm::normalize(r);
    }
  }
  wish_ = forward * wish.y + right * wish.x;
  self->SetMove(wish_, runSwitch_ || in.GetKey("r") || in.GetKey("shift"));
  self->SetBlocking(blockHeld_ || in.GetKey("l"));

  bool wasAiming = aiming_;
  aiming_ = aimSwitch_ || in.GetKey("q");
  if (aiming_) {
    // The first aiming frame picks the nearest opponent; after that the lock holds even if another
    // comes closer. aiming_ must already be set here, because aimTarget() ignores the lock without
    // it.
    Fighter* target = wasAiming ? aimTarget() : NearestInRange();
    locked_ = target ? target->object().GetRef<Fighter>() : Ref<Fighter>();
    self->SetFacing(target ? target->object().WorldPosition() - object().WorldPosition() : forward);
  } else {
    locked_ = Ref<Fighter>();
    self->SetFacing(glm::vec3(0));
  }
  if (in.GetKeyDown("j")) Punch();
  if (in.GetKeyDown("k")) Kick();
  if (in.GetKeyDown("space")) Jump();
  if (in.GetKeyDown("u")) Roll();
  // Runs last, so that the marker stands over the target chosen in this frame.
  ShowLock();
}

void ThirdPersonController::Punch() {
  if (Fighter* f = fighter()) f->StartAttack(Fighter::Attack::Punch);
}

void ThirdPersonController::Kick() {
  if (Fighter* f = fighter()) f->StartAttack(Fighter::Attack::Kick);
}

void ThirdPersonController::Jump() {
  if (Fighter* f = fighter()) f->Jump();
}

void ThirdPersonController::Roll() {
  // Uses the direction stored by the latest Update, so a roll from an on-screen button follows the
  // same walk input as one from the key.
  if (Fighter* f = fighter()) f->Roll(wish_);
}

CURBSIDE_CLASS(ThirdPersonController, c.op("Punch", &ThirdPersonController::Punch)
                                          .op("Kick", &ThirdPersonController::Kick)
                                          .op("Jump", &ThirdPersonController::Jump)
                                          .op("Roll", &ThirdPersonController::Roll)
                                          .op("Block", &ThirdPersonController::Block)
                                          .op("Run", &ThirdPersonController::Run)
                                          .op("Aim", &ThirdPersonController::Aim););

}  // namespace eng
