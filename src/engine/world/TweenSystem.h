#pragma once
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/world/Tween.h"

namespace eng {

// Runs the tweens, after the behaviours' steps, on the scaled clock.
class TweenSystem : public System {
 public:
  void AfterUpdate(Engine& engine, float dt) override;
  Tween& Start(Object& o, Tween::Axis axis, float to, float duration);
  size_t running() const { return tweens_.size(); }

 private:
  std::vector<std::unique_ptr<Tween>> tweens_;  // in start order: a later one on the same coordinate wins
};

}  // namespace eng
