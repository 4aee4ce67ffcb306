/*
 * Enters the object's body into the PhysicsWorld on Awake and takes it out on OnDestroy. Velocity
 * calls in between go straight to the Bullet body; without one, reads give zero and writes do
 * nothing.
 */
#include "engine/world/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/world/BulletMath.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/world/PhysicsWorld.h"

namespace eng {

void Rigidbody::Awake() {
  if (auto* w = engine().system<PhysicsWorld>()) w->Add(*this);
}

void Rigidbody::OnDestroy() {
  if (auto* w = engine().system<PhysicsWorld>()) w->Remove(*this);
}

glm::vec3 Rigidbody::velocity() const { return body_ ? ToGlm(body_->getLinearVelocity()) : glm::vec3(0); }

void Rigidbody::SetVelocity(const glm::vec3& v) {
  if (!body_) return;
  body_->setLinearVelocity(ToBt(v));
  // Bullet does not move a sleeping body, so it is woken to act on the new velocity.
  body_->activate(true);
}

CURBSIDE_CLASS(Rigidbody);

}  // namespace eng
