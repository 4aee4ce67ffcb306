#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// A camera that follows a character from behind and above, looking at its
// chest. The left and right arrow keys, or dragging on the screen where no
// control is, swing it round; while the character's ThirdPersonController
// aims it comes in closer over the right shoulder and swings round to look
// the way the character faces. It stands still while
// the clock does.
class ThirdPersonCamera : public Behaviour {
 public:
  ObjectRef target;
  float distance = 6.5f, height = 3.2f, lookHeight = 1.3f;
  float aimDistance = 4.5f, shoulder = 0.8f;
  float yaw = 0;             // degrees: the way the camera looks, about +y (0 = +z)
  float orbitSpeed = 100;    // degrees a second for the arrow keys
  float dragDegrees = 0.3f;  // per pixel of a drag
  float follow = 10;         // how quickly it catches up (per second)

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  void Follow(float blend);
};

}  // namespace eng
