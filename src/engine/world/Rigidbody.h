#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

class btRigidBody;

namespace eng {

// A dynamic body: the physics moves its object, shaped by the first solid
// Collider on the same object. Moving the object from outside carries the
// body along (keeping its velocity); Engine::Place also stops it.
class Rigidbody : public Behaviour {
 public:
  float mass = 1;
  bool useGravity = true;
  bool freezeRotation = false;  // upright characters: the body never tips over

  void Fields(FieldVisitor& v) override {
    v("mass", mass);
    v("useGravity", useGravity);
    v("freezeRotation", freezeRotation);
  }
  void Awake() override;
  void OnDestroy() override;

  // A force in world axes that acts during the next physics step only.
  void AddForce(const glm::vec3& force) { pendingForce_ += force; }
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);

 private:
  friend class PhysicsWorld;
  glm::vec3 pendingForce_{0};
  btRigidBody* body_ = nullptr;  // owned by the world while the body is in it
};

}  // namespace eng
