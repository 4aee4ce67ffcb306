/*
 * Keeps an object's world pose together with the local poses from it up to the root, and reuses it
 * while that chain compares equal.
 */
#include "engine/world/PoseCache.h"

#include "engine/core/Object.h"

namespace eng {

bool PoseCache::Same(const Object& o) const {
  size_t i = 0;
  for (const Object* p = &o; p; p = p->parent(), ++i)
    if (i == chain_.size() || !chain_[i].Same(*p)) return false;
  // A chain that is now shorter than the stored one counts as a change too.
  return i == chain_.size();
}

const PoseCache::Pose& PoseCache::Of(const Object& o) {
  if (valid_ && Same(o)) return pose_;
  chain_.clear();
  for (const Object* p = &o; p; p = p->parent()) chain_.push_back(LocalPose::Of(*p));
  pose_ = {o.WorldPosition(), o.WorldRotation()};
  valid_ = true;
  return pose_;
}

}  // namespace eng
