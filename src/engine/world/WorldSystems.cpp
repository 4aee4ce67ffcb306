/*
 * Registers the physics, animation, navigation and tween systems with an engine. Call it before
 * any Rigidbody awakes, since one that finds no PhysicsWorld then is not added to it.
 */
#include "engine/world/WorldSystems.h"

#include "engine/world/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/world/Navigation.h"
#include "engine/world/PhysicsWorld.h"
#include "engine/world/TweenSystem.h"

namespace eng {

void AddWorldSystems(Engine& engine) {
  engine.AddSystem(std::make_unique<PhysicsWorld>());
  engine.AddSystem(std::make_unique<AnimationSystem>());
  engine.AddSystem(std::make_unique<Navigation>());
  engine.AddSystem(std::make_unique<TweenSystem>());
}

}  // namespace eng
