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
// The device setting "setting_camera" (its range in eng::DeviceSettings)
// scales every turn. With "setting_recenter" on (the default), after
// `recenterDelay` seconds of walking without a turn the view eases back
// behind the body, unless the walk runs across the view or towards it; it
// never moves while a turn is held.
class FollowPlayer : public eng::Behaviour {
 public:
  eng::ObjectRef player;
  glm::vec3 offset{0};  // own position minus the player's
  float distance = 0;   // as ScrollView last set it
  float scrollSpeed = 5;
  float rotateSpeed = 5;
  bool isRotating = false;
  float recenterDelay = 3;   // seconds of walking untouched before the view comes back behind
  float recenterTime = 1.2f;  // time constant of that ease, seconds
  float maxRecenterTurn = 75;  // degrees: walking further across the view is not followed

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void RotateView();
  void ScrollView();

  // The pitch of a rotation, 0 to 360 degrees: above 0 looks down, just
  // below 360 slightly up.
  static float Pitch(const glm::quat& rotation);
  // The turn factor of the device's "setting_camera": 1 at 100 percent.
  static float Sensitivity(eng::Engine& engine);


 private:
  eng::Object& View() const;
  bool Turning() const;
  void Recenter(float dt);

  glm::vec3 lastBody_{0};
  float untouched_ = 0;  // seconds of walking since the last turn
};
