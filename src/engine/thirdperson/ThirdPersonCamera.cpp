#include "engine/thirdperson/ThirdPersonCamera.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/thirdperson/ThirdPersonController.h"
#include "engine/ui/EventSystem.h"

namespace eng {

void ThirdPersonCamera::Fields(FieldVisitor& v) {
  v("target", target);
  v("distance", distance);
  v("height", height);
  v("lookHeight", lookHeight);
  v("aimDistance", aimDistance);
  v("shoulder", shoulder);
  v("yaw", yaw);
  v("orbitSpeed", orbitSpeed);
  v("dragDegrees", dragDegrees);
  v("follow", follow);
}

void ThirdPersonCamera::Start() { Follow(1); }

void ThirdPersonCamera::Update() {
  float dt = engine().time().deltaTime;
  if (dt <= 0) return;
  Input& in = engine().input();
  if (in.GetKey("left")) yaw -= orbitSpeed * dt;
  if (in.GetKey("right")) yaw += orbitSpeed * dt;
  if (in.pointerHeld && !Events(engine()).underPointer()) yaw += in.pointerDelta.x * dragDegrees;
  float blend = 1 - std::exp(-follow * dt);
  // Aiming, the view swings round behind the character to look where it faces.
  if (Object* t = target.get(); t && t->Get<ThirdPersonController>() && t->Get<ThirdPersonController>()->aiming()) {
    glm::vec3 f = t->Forward();
    if (f.x * f.x + f.z * f.z > 1e-6f) {
      float want = glm::degrees(std::atan2(f.x, f.z));
      yaw += std::remainder(want - yaw, 360.0f) * blend * 0.5f;
    }
  }
  Follow(blend);
}

void ThirdPersonCamera::Follow(float blend) {
  Object* t = target.get();
  if (!t) return;
  auto* controller = t->Get<ThirdPersonController>();
  bool aiming = controller && controller->aiming();
  float y = glm::radians(yaw);
  glm::vec3 ahead(std::sin(y), 0, std::cos(y));
  glm::vec3 right(ahead.z, 0, -ahead.x);  // the screen's right for a camera looking along `ahead`
  glm::vec3 pivot = t->WorldPosition() + glm::vec3(0, lookHeight, 0);
  glm::vec3 want = aiming ? pivot - ahead * aimDistance + right * shoulder + glm::vec3(0, 1.2f, 0)
                          : pivot - ahead * distance + glm::vec3(0, height - lookHeight, 0);
  glm::vec3 at = object().WorldPosition();
  at += (want - at) * blend;
  object().SetWorldPosition(at);
  glm::vec3 look = (aiming ? pivot + right * shoulder : pivot) - at;
  if (glm::length(look) < 1e-4f) return;
  look = glm::normalize(look);
  float lookYaw = std::atan2(look.x, look.z);
  float pitch = std::asin(glm::clamp(-look.y, -1.0f, 1.0f));
  object().SetWorldRotation(glm::angleAxis(lookYaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0)));
}

CURBSIDE_CLASS(ThirdPersonCamera);

}  // namespace eng
