/*
 * Finds a character's limbs once, remembers how they rest, and then poses them anew each frame
 * from the fighter or animator beside it. Update works from the rest values Awake stored, so
 * offsets do not add up from frame to frame. A limb that was not found is skipped and the others
 * still move.
 */
#include "engine/thirdperson/BlockyRig.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/thirdperson/Fighter.h"
#include "engine/world/Animator.h"
#include "engine/world/MeshRenderer.h"

namespace eng {

namespace {

ObjectRef Part(Object& o, const char* path) {
  Object* part = o.FindChild(path);
  return part ? part->ref() : ObjectRef();
}

// A limb hanging from its pivot swings forward (+z) for a positive angle.
void Swing(const ObjectRef& limb, float degrees) {
  if (Object* o = limb.get()) o->localRotation = glm::angleAxis(glm::radians(-degrees), glm::vec3(1, 0, 0));
}

}  // namespace

void BlockyRig::Awake() {
  rig_ = Part(object(), "rig");
  leftArm_ = Part(object(), "rig/leftArm");
  rightArm_ = Part(object(), "rig/rightArm");
  leftLeg_ = Part(object(), "leftLeg");
  rightLeg_ = Part(object(), "rightLeg");
  // The legs are not children of the rig, so they need a hip height of their own; the left leg's
  // serves both.
  if (Object* o = leftLeg_.get()) legHips_ = o->localPosition.y;
  healthBar_ = Part(object(), "healthBar");
  if (Object* o = healthBar_.get()) barWidth_ = o->localScale.x;
  if (Object* o = rig_.get()) {
    hips_ = o->localPosition.y;
    if (Object* torso = o->FindChild("torso")) {
      torso_ = torso->GetRef<MeshRenderer>();
      if (MeshRenderer* m = torso_.get()) torsoColor_ = m->color;
    }
  }
}

void BlockyRig::Update() {
  Pose pose;
  bool windup = false;
  if (auto* fighter = object().Get<Fighter>()) {
    pose = fighter->pose();
    windup = fighter->phase() == Fighter::Phase::Windup;
    if (Object* bar = healthBar_.get()) {
      // With 30 of 120 health the share is 0.25, so a bar 0.8 wide shrinks to 0.2.
      float share = fighter->maxHealth > 0 ? std::clamp(fighter->health / fighter->maxHealth, 0.0f, 1.0f) : 0;
      bar->localScale.x = barWidth_ * share;
      if (fighter->dead()) bar->SetActive(false);
    }
  } else if (auto* animator = object().Get<Animator>()) {
    pose = animator->pose();
  } else {
    return;
  }
  if (Object* rig = rig_.get()) {
    rig->localRotation = glm::angleAxis(glm::radians(pose.torso), glm::vec3(1, 0, 0));
    rig->localPosition.y = hips_ + pose.lift;
  }
  Swing(leftArm_, pose.leftArm);
  Swing(rightArm_, pose.rightArm);
  // The legs hang from the hips wherever they go; a body sinking to the
  // ground (a fall) stretches them out as its back goes down.
  float fold = pose.lift < 0 ? -pose.torso : 0;
  // Swing negates its angle, so a fold of -torso turns the legs along with the torso. Midway
  // through a roll (torso 70, legs 80) it leaves them at 10.
  Swing(leftLeg_, pose.leftLeg + fold);
  Swing(rightLeg_, pose.rightLeg + fold);
  for (const ObjectRef* leg : {&leftLeg_, &rightLeg_})
    if (Object* o = leg->get()) o->localPosition.y = legHips_ + pose.lift;
  if (MeshRenderer* torso = torso_.get(); torso && windupColor.a > 0)
    torso->color = windup ? windupColor : torsoColor_;
}

CURBSIDE_CLASS(BlockyRig);

}  // namespace eng
