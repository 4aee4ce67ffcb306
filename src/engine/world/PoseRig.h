#pragma once
#include "engine/core/Behaviour.h"
#include "engine/world/Pose.h"

namespace eng {

// Shows the pose of the Animator on the same object on a blocky character:
// each limb is a pivot object (shoulder or hip) whose children hang down
// along -y; arms and legs swing about their pivot's x axis, the torso leans
// about its own, and `body` (the visible figure) is lifted. The animation
// system applies it after each animation step.
class PoseRig : public Behaviour {
 public:
  ObjectRef leftArm, rightArm, leftLeg, rightLeg, torso, body;

  void Fields(FieldVisitor& v) override {
    v("leftArm", leftArm);
    v("rightArm", rightArm);
    v("leftLeg", leftLeg);
    v("rightLeg", rightLeg);
    v("torso", torso);
    v("body", body);
  }
  void Awake() override;
  void Apply(const Pose& p);

 private:
  float bodyY_ = 0;  // the figure's height at rest
};

}  // namespace eng
