#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// A perspective view from its object, looking along the object's +z with +y
// up (x to the right on screen). The first shown camera draws the scene.
class Camera : public Behaviour {
 public:
  float fov = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 500;
  Color clearColor{0.19f, 0.3f, 0.47f, 1};  // also the haze far away
  // The sky at the top of the screen, fading to clearColor at the middle
  // (alpha 0: a plain clear colour).
  Color skyColor{0, 0, 0, 0};
  void Fields(FieldVisitor& v) override {
    v("skyColor", skyColor);
    v("fov", fov);
    v("near", nearClip);
    v("far", farClip);
    v("clearColor", clearColor);
  }
};

}  // namespace eng
