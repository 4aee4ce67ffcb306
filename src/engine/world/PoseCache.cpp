#include "engine/world/PoseCache.h"

#include <cstring>

#include "engine/core/Object.h"

namespace eng {

namespace {

// Bit for bit, so that a pose is never taken for another that compares equal.
bool Equal(const void* a, const void* b, size_t size) { return std::memcmp(a, b, size) == 0; }

}  // namespace

bool PoseCache::Same(const Object& o) const {
  size_t i = 0;
  for (const Object* p = &o; p; p = p->parent(), ++i) {
    if (i == chain_.size()) return false;
    const Level& l = chain_[i];
    if (!Equal(&l.position, &p->localPosition, sizeof l.position) ||
        !Equal(&l.rotation, &p->localRotation, sizeof l.rotation) || !Equal(&l.scale, &p->localScale, sizeof l.scale))
      return false;
  }
  return i == chain_.size();
}

const PoseCache::Pose& PoseCache::Of(const Object& o) {
  if (valid_ && Same(o)) return pose_;
  chain_.clear();
  for (const Object* p = &o; p; p = p->parent()) chain_.push_back({p->localPosition, p->localRotation, p->localScale});
  pose_ = {o.WorldPosition(), o.WorldRotation()};
  valid_ = true;
  return pose_;
}

}  // namespace eng
