/*
 * Each frame turns the object towards a player within 2 units, or else restores the rotation saved
 * by Start.
 */
#include "encounters/Stander.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"

void Stander::Start() { pos = object().localRotation; }

void Stander::Update() {
  const eng::Object* body = engine().Find("Player");
  glm::vec3 away = body ? body->WorldPosition() - object().WorldPosition() : glm::vec3(0);
  // Height counts towards the distance but is dropped from the facing direction.
  if (body && glm::length(away) < 2) object().LookAlong({away.x, 0, away.z});
  else object().localRotation = pos;
}
