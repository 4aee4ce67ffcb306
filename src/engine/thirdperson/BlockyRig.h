#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

class MeshRenderer;

// Moves the limbs of a blocky character to its pose: the pose of the
// Fighter on the same object, else of its Animator. The character's
// children: "rig" (the upper body, pivoting at the hips) with "leftArm" and
// "rightArm" (pivoting at the shoulders) and "torso", and the legs
// "leftLeg" and "rightLeg" (pivoting at the hips). While the fighter winds
// up an attack, "torso" takes `windupColor` (unless its alpha is 0), so a
// player can read the blow coming. A child "healthBar", when there is one,
// shrinks from its full width with the fighter's health and goes at death.
class BlockyRig : public Behaviour {
 public:
  Color windupColor{0, 0, 0, 0};

  void Fields(FieldVisitor& v) override { v("windupColor", windupColor); }
  void Awake() override;
  void Update() override;

 private:
  ObjectRef rig_, leftArm_, rightArm_, leftLeg_, rightLeg_;
  Ref<MeshRenderer> torso_;
  ObjectRef healthBar_;
  float barWidth_ = 1;
  Color torsoColor_{1};
  float hips_ = 0, legHips_ = 0;
};

}  // namespace eng
