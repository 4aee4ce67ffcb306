/*
 * Multiplies a small x turn onto the local rotation each frame.
 */
#include "story/ObjectRotation.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

void ObjectRotation::Update() {
  // A frame of 0.02 s gives 2 degrees; a stopped clock gives none.
  float degrees = 100 * engine().time().deltaTime;
  object().localRotation = object().localRotation * glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}

CURBSIDE_CLASS(ObjectRotation);
