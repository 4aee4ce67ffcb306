#include "story/lookcamera.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

void lookcamera::Start() {
  eng::Object* camera = engine().Find("3rdPersonCamera");
  maincamera = camera ? camera->ref() : eng::ObjectRef();
}

void lookcamera::Update() {
  eng::Object* camera = maincamera.get();
  if (!camera) return;
  // Forward along the line from the camera, so the back faces it also
  // when the camera is higher or lower (a half turn about the vertical
  // after facing the camera would tilt the back away from it).
  object().LookAlong(object().WorldPosition() - camera->WorldPosition());
}

CURBSIDE_CLASS(lookcamera);
