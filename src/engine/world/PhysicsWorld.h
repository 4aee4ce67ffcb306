#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btConvexShape;
class btDiscreteDynamicsWorld;
class btGhostPairCallback;
class btSequentialImpulseConstraintSolver;

namespace eng {

class CharacterMover;
class Collider;
class Rigidbody;

// The physics of the shown objects, on Bullet, stepped at a fixed 50 Hz on
// the scaled clock (so it stands still while the time scale is 0). Each step
// static colliders, triggers and movers follow their objects, the world
// steps, objects follow their bodies, and trigger contacts that began or ended
// reach Engine::BeginContact / EndContact. Objects join the world when they
// are first shown after their behaviours registered, and leave it when they
// are hidden or destroyed.
class PhysicsWorld : public System {
 public:
  static constexpr float kStep = 1.0f / 50;
  static constexpr int kMaxStepsPerFrame = 5;  // a long frame drops the rest rather than stall

  PhysicsWorld();
  ~PhysicsWorld() override;
  void BeforeUpdate(Engine& engine, float dt) override;
  void ObjectHidden(Engine& engine, Object& o) override;
  void ObjectPlaced(Engine& engine, Object& o) override;

  void Add(Behaviour& b);  // a Collider, Rigidbody or CharacterMover
  void Remove(Behaviour& b);
  // One fixed step.
  void Step(Engine& engine);
  void SetGravity(const glm::vec3& g);

  // Queries for the character mover. The first solid surface a shape meets
  // moving from `from` to `to`, ignoring the colliders of `self`.
  struct Hit {
    float fraction;
    glm::vec3 normal;
  };
  std::optional<Hit> Sweep(const btConvexShape& shape, const glm::vec3& from, const glm::vec3& to,
                           const Object& self) const;
  // The shortest push that takes `body` out of the deepest solid it overlaps.
  std::optional<glm::vec3> Penetration(btCollisionObject& body, const Object& self) const;
  // The first piece of static scenery a sphere of `radius` meets moving from
  // `from` to `to`, as the fraction of the way at which it is met. Scenery whose
  // footprint (the middle of its three extents) is under `skipSize` is passed
  // through: a post or a bin does not stop it.
  std::optional<float> SweepScenery(const glm::vec3& from, const glm::vec3& to, float radius,
                                    float skipSize = 0) const;
  // Puts a collision object at a new position and refreshes its bounds.
  void Put(btCollisionObject& body, const glm::vec3& position);

 private:
  enum class Role { Static, Trigger, Body, Mover, Shape };
  struct Entry;
  struct Contact;
  void EnterShown();
  bool Enter(Entry& e);
  void Leave(Entry& e);
  void FollowObject(Entry& e, bool force);
  void ReportContacts(Engine& engine);

  std::unique_ptr<btCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btGhostPairCallback> ghostPairs_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<std::unique_ptr<Entry>> entries_;  // in registration order
  std::vector<Contact> contacts_;                // trigger overlaps seen by the last step
  float pending_ = 0;                            // scaled seconds not yet stepped
};

}  // namespace eng
