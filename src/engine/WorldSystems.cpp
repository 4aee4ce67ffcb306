/*
 * Creates the physics, animation, navigation and tween systems and hands their ownership to the
 * engine, in that order.
 */
#include "engine/WorldSystems.h"

#include "engine/AnimationSystem.h"
#include "engine/Engine.h"
#include "engine/Navigation.h"
#include "engine/PhysicsWorld.h"
#include "engine/TweenSystem.h"

namespace eng {

void AddWorldSystems(Engine& engine) {
  engine.AddSystem(std::make_unique<PhysicsWorld>());
  engine.AddSystem(std::make_unique<AnimationSystem>());
  engine.AddSystem(std::make_unique<Navigation>());
  engine.AddSystem(std::make_unique<TweenSystem>());
}

}  // namespace eng
