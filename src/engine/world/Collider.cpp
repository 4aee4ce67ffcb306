/*
 * Enters a collider into the physics world and tells navigation that the scenery changed, on
 * arrival and on removal. Shape building rests on one scaled measurement, HalfExtents, so box,
 * sphere and capsule treat world scale in one place.
 */
#include "engine/world/Collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/world/BulletMath.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/world/Navigation.h"
#include "engine/world/PhysicsWorld.h"

namespace eng {

void Collider::Awake() {
  if (auto* w = engine().system<PhysicsWorld>()) w->Add(*this);
  if (auto* n = engine().system<Navigation>()) n->SceneryChanged(*this);
}

void Collider::OnDestroy() {
  if (auto* w = engine().system<PhysicsWorld>()) w->Remove(*this);
  if (auto* n = engine().system<Navigation>()) n->SceneryChanged(*this);
}

// Column lengths of the world matrix, so a mirroring scale of -2 counts as 2.
static glm::vec3 WorldScale(const Object& o) {
  glm::mat4 m = o.WorldMatrix();
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

glm::vec3 Collider::HalfExtents() const {
  glm::vec3 s = WorldScale(object());
  if (shape == "sphere") return glm::vec3(radius) * std::max({s.x, s.y, s.z});
  if (shape == "capsule") {
    // Round shapes can't stretch unevenly, so the larger scale wins; half the height never falls
    // below the radius.
    float r = radius * std::max(s.x, s.z);
    return {r, std::max(height * s.y / 2, r), r};
  }
  return size * s / 2.0f;
}

std::unique_ptr<btCollisionShape> Collider::MakeShape() const {
  glm::vec3 h = HalfExtents();
  if (shape == "box") return std::make_unique<btBoxShape>(ToBt(h));
  if (shape == "sphere") return std::make_unique<btSphereShape>(h.x);
  // Bullet's capsule height leaves out the caps: radius 0.5 and height 2 give 2 * (1 - 0.5) = 1.
  if (shape == "capsule") return std::make_unique<btCapsuleShape>(h.x, 2 * (h.y - h.x));
  engine().log().Error(object().Path() + ": Collider.shape: unknown shape \"" + shape + "\" (box, sphere or capsule)");
  return nullptr;
}

glm::vec3 Collider::Offset() const { return center * WorldScale(object()); }

CURBSIDE_CLASS(Collider);

}  // namespace eng
