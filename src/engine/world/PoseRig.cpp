#include "engine/world/PoseRig.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Object.h"

namespace eng {

namespace {

// A positive swing brings the lower end of a hanging limb forward (+z):
// a turn about x by the negative angle.
void Swing(const ObjectRef& limb, float degrees) {
  if (Object* o = limb.get()) o->localRotation = glm::angleAxis(glm::radians(-degrees), glm::vec3(1, 0, 0));
}

}  // namespace

void PoseRig::Awake() {
  if (Object* b = body.get()) bodyY_ = b->localPosition.y;
}

void PoseRig::Apply(const Pose& p) {
  Swing(leftArm, p.leftArm);
  Swing(rightArm, p.rightArm);
  Swing(leftLeg, p.leftLeg);
  Swing(rightLeg, p.rightLeg);
  // A forward lean brings the top of the torso forward: a turn about x by the angle.
  if (Object* t = torso.get()) t->localRotation = glm::angleAxis(glm::radians(p.torso), glm::vec3(1, 0, 0));
  if (Object* b = body.get()) b->localPosition.y = bodyY_ + p.lift;
}

CURBSIDE_CLASS(PoseRig);

}  // namespace eng
