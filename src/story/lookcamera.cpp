#include "story/lookcamera.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

void lookcamera::Start() {
  eng::Object* camera = engine().Find("3rdPersonCamera");
  maincamera = camera ? camera->ref() : eng::ObjectRef();
}

void lookcamera::Update() {
  eng::Object* camera = maincamera.get();
  if (!camera) return;
  object().LookAlong(camera->WorldPosition() - object().WorldPosition());
  object().SetWorldRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)) * object().WorldRotation());
}

CURBSIDE_CLASS(lookcamera);
