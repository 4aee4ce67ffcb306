/*
 * Owns the running tweens, advancing them after each update and dropping those that finish.
 */
#include "engine/world/TweenSystem.h"

namespace eng {

Tween& TweenSystem::Start(Object& o, Tween::Axis axis, float to, float duration) {
  // Held by pointer, so growth of the vector leaves returned references valid.
  tweens_.push_back(std::make_unique<Tween>(o, axis, to, duration));
  return *tweens_.back();
}

void TweenSystem::AfterUpdate(Engine&, float dt) {
  std::erase_if(tweens_, [&](auto& t) { return !t->Advance(dt); });
}

}  // namespace eng
