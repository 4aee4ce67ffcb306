/*
 * Between press and release, each frame turns this object about the body's own up axis, through
 * the body's position.
 */
#include "control/shijiao.h"

#include "control/FollowPlayer.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

void shijiao::press() {
  engine().log().Info("按下");
  isRotating = true;
}

void shijiao::release() { isRotating = false; }

void shijiao::Update() {
  eng::Object* p = playerobj.get();
  if (!isRotating || !p) return;
  // An axis value of 2 at sensitivity 1 gives a turn of 10.
  object().RotateAround(p->WorldPosition(), p->WorldRotation() * glm::vec3(0, 1, 0),
                        engine().input().GetAxis("Mouse X") * 5 * FollowPlayer::Sensitivity(engine()));
}

CURBSIDE_CLASS(shijiao, c.op("press", &shijiao::press).op("release", &shijiao::release););
