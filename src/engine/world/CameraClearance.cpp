#include "engine/world/CameraClearance.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/world/PhysicsWorld.h"

namespace eng {

void CameraClearance::Update() {
  Object& o = object();
  o.localPosition = glm::vec3(0);
  Object* t = target.get();
  auto* physics = engine().system<PhysicsWorld>();
  if (!t || !physics) return;
  glm::vec3 eye = t->WorldPosition() + glm::vec3(0, height, 0);
  glm::vec3 wanted = o.WorldPosition();
  float length = glm::length(wanted - eye);
  if (length <= margin) return;
  if (auto hit = physics->RaycastScenery(eye, wanted)) {
    float keep = std::max(0.0f, *hit * length - margin) / length;
    o.SetWorldPosition(eye + (wanted - eye) * keep);
  }
}

CURBSIDE_CLASS(CameraClearance);

}  // namespace eng
