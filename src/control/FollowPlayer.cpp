#include "control/FollowPlayer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceSettings.h"
#include "control/shijiao.h"
#include "engine/world/Camera.h"

void FollowPlayer::Fields(eng::FieldVisitor& v) {
  v("player", player);
  v("offset", offset);
  v("distance", distance);
  v("scrollSpeed", scrollSpeed);
  v("rotateSpeed", rotateSpeed);
  v("isRotating", isRotating);
  v("recenterDelay", recenterDelay);
  v("recenterTime", recenterTime);
  v("maxRecenterTurn", maxRecenterTurn);
}

float FollowPlayer::Pitch(const glm::quat& rotation) {
  glm::vec3 f = rotation * glm::vec3(0, 0, 1);
  float degrees = glm::degrees(std::asin(std::clamp(-f.y, -1.0f, 1.0f)));
  return degrees < 0 ? degrees + 360 : degrees;
}

float FollowPlayer::Sensitivity(eng::Engine& engine) {
  return float(eng::DeviceSettings::Get(engine.prefs(), eng::DeviceSettings::kCamera)) / 100;
}

namespace {

// Mouse units a second that a gamepad's right stick, pushed all the way,
// turns the camera by (rotateSpeed degrees each): about 120 degrees a second.
constexpr float kPadTurn = 24;

eng::Object* CameraAtOrBelow(eng::Object& o) {
  if (o.Get<eng::Camera>()) return &o;
  for (auto& c : o.children())
    if (eng::Object* found = CameraAtOrBelow(*c)) return found;
  return nullptr;
}

}  // namespace

eng::Object& FollowPlayer::View() const {
  eng::Object* camera = CameraAtOrBelow(object());
  return camera ? *camera : object();
}

void FollowPlayer::Start() {
  eng::Object* p = player.get();
  if (!p) return;
  object().LookAlong(p->WorldPosition() - object().WorldPosition());
  offset = object().WorldPosition() - p->WorldPosition();
  lastBody_ = p->WorldPosition();
}

void FollowPlayer::Update() {
  eng::Object* p = player.get();
  if (!p) return;
  object().SetWorldPosition(p->WorldPosition() + offset);
  RotateView();
  if (engine().input().GetAxis("Mouse ScrollWheel") != 0) ScrollView();
  Recenter(engine().time().deltaTime);
}

bool FollowPlayer::Turning() const {
  if (isRotating) return true;
  for (auto& c : object().children())
    if (auto* turner = c->Get<shijiao>(); turner && turner->isRotating) return true;
  return false;
}

void FollowPlayer::Recenter(float dt) {
  eng::Object* p = player.get();
  if (!p) return;
  glm::vec3 step = p->WorldPosition() - lastBody_;
  lastBody_ = p->WorldPosition();
  bool walking = dt > 0 && glm::length(glm::vec2(step.x, step.z)) > 0.3f * dt;
  if (Turning()) untouched_ = 0;
  else if (walking) untouched_ += dt;
  if (!walking || untouched_ < recenterDelay || !eng::DeviceSettings::On(engine().prefs(), eng::DeviceSettings::kRecenter)) return;
  // The turn about the vertical that puts the drawn view behind the body's facing.
  glm::vec3 back = -p->Forward(), view = View().WorldPosition() - p->WorldPosition();
  if (glm::length(glm::vec2(back.x, back.z)) < 1e-3f || glm::length(glm::vec2(view.x, view.z)) < 1e-3f) return;
  float turn = glm::degrees(std::atan2(back.x, back.z) - std::atan2(view.x, view.z));
  turn = std::remainder(turn, 360.0f);
  // Walking across the view or towards it (a stick held sideways or back)
  // keeps the view: following would steer the walk round in circles.
  if (std::abs(turn) > maxRecenterTurn) return;
  object().RotateAround(p->WorldPosition(), glm::vec3(0, 1, 0), turn * (1 - std::exp(-dt / recenterTime)));
  offset = object().WorldPosition() - p->WorldPosition();
}

void FollowPlayer::RotateView() {
  eng::Object* p = player.get();
  if (!p) return;
  const eng::Input& in = engine().input();
  if (in.GetKeyDown("mouseright")) isRotating = true;
  if (in.GetKeyUp("mouseright")) isRotating = false;
  // The mouse while its button is held, and a gamepad's right stick at a
  // steady rate scaled by the player's camera sensitivity.
  glm::vec2 turn(0);
  if (isRotating) turn = {in.GetAxis("Mouse X"), in.GetAxis("Mouse Y")};
  turn += glm::vec2(in.GetAxis("Pad RightX"), in.GetAxis("Pad RightY")) * kPadTurn * engine().time().deltaTime;
  turn *= Sensitivity(engine());
  if (turn != glm::vec2(0)) {
    eng::Object& self = object();
    glm::vec3 pivot = p->WorldPosition();
    self.RotateAround(pivot, p->WorldRotation() * glm::vec3(0, 1, 0), rotateSpeed * turn.x);
    glm::vec3 position = self.localPosition;
    glm::quat rotation = self.localRotation;
    self.RotateAround(pivot, View().WorldRotation() * glm::vec3(1, 0, 0), -(rotateSpeed * turn.y));
    // Kept between 10 and 80 degrees; a fast move that swings the camera
    // over the top (upside down, where the pitch reads small again) is undone too.
    float pitch = Pitch(View().WorldRotation());
    bool upsideDown = (View().WorldRotation() * glm::vec3(0, 1, 0)).y < 0;
    if (pitch < 10 || pitch > 80 || upsideDown) {
      self.localPosition = position;
      self.localRotation = rotation;
    }
  }
  offset = object().WorldPosition() - p->WorldPosition();
}

void FollowPlayer::ScrollView() {
  float length = glm::length(offset);
  distance = std::clamp(length - engine().input().GetAxis("Mouse ScrollWheel") * scrollSpeed, 4.0f, 18.0f);
  if (length > 0) offset = offset / length * distance;
}

CURBSIDE_CLASS(FollowPlayer, c.op("RotateView", &FollowPlayer::RotateView).op("ScrollView", &FollowPlayer::ScrollView););
