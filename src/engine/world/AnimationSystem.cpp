/*
 * Steps each shown animator, then hands its pose to the rig on the same object; a hidden
 * animator's clock stands still.
 */
#include "engine/world/AnimationSystem.h"

#include <algorithm>

#include "engine/world/Animator.h"
#include "engine/world/PoseRig.h"

namespace eng {

void AnimationSystem::Remove(Animator& a) { std::erase(animators_, &a); }

void AnimationSystem::AfterUpdate(Engine&, float dt) {
  // By index, since an Add during the loop may reallocate the vector.
  for (size_t i = 0; i < animators_.size(); ++i) {
    Animator& a = *animators_[i];
    if (!a.object().shown()) continue;
    a.Advance(dt);
    if (auto* rig = a.object().Get<PoseRig>()) rig->Apply(a.pose());
  }
}

}  // namespace eng
