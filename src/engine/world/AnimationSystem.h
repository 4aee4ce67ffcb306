#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class Animator;

// Advances every shown Animator once per frame, after the behaviours' steps,
// on the scaled clock, and shows its pose on the PoseRig of its object.
class AnimationSystem : public System {
 public:
  void AfterUpdate(Engine& engine, float dt) override;
  void Add(Animator& a) { animators_.push_back(&a); }
  void Remove(Animator& a);

 private:
  std::vector<Animator*> animators_;  // registration order
};

}  // namespace eng
