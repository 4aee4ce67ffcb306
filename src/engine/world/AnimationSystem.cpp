#include "engine/world/AnimationSystem.h"

#include <algorithm>

#include "engine/world/Animator.h"

namespace eng {

void AnimationSystem::Remove(Animator& a) { std::erase(animators_, &a); }

void AnimationSystem::AfterUpdate(Engine&, float dt) {
  for (size_t i = 0; i < animators_.size(); ++i)
    if (animators_[i]->object().shown()) animators_[i]->Advance(dt);
}

}  // namespace eng
