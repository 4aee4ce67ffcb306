#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

// The follow camera: keeps its offset to the player body, orbits the body
// while the secondary mouse button is held, or as a gamepad's right stick
// swings it (as fast as "setting_camera" says; the vertical orbit kept between
// 10 and 80 degrees of pitch) and zooms with the scroll wheel. Its object
// may be a rig around the drawing camera (a Camera below it, turned by
// shijiao); pitch and the vertical orbit's axis are then that camera's.
class FollowPlayer : public eng::Behaviour {
 public:
  eng::ObjectRef player;
  glm::vec3 offset{0};  // own position minus the player's
  float distance = 0;   // as ScrollView last set it
  float scrollSpeed = 5;
  float rotateSpeed = 5;
  bool isRotating = false;

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void RotateView();
  void ScrollView();

  // The pitch of a rotation, 0 to 360 degrees: above 0 looks down, just
  // below 360 slightly up.
  static float Pitch(const glm::quat& rotation);

 private:
  eng::Object& View() const;
};
