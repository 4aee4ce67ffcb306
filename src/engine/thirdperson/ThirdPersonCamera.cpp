#include "engine/thirdperson/ThirdPersonCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceSettings.h"
#include "engine/thirdperson/Fighter.h"
#include "engine/thirdperson/ThirdPersonController.h"
#include "engine/ui/EventSystem.h"

namespace eng {

namespace {

constexpr float kBodyRadius = 0.35f, kBodyHeight = 1.85f;  // what of a character hides the view
constexpr float kTowardEnemies = 0.35f;  // how far the fight's pivot lies from the character to his attackers
constexpr float kSwings[] = {0, 20, -20, 40, -40, 60, -60, 90, -90, 135, -135};
constexpr float kLifts[] = {0, 1.5f, 3};  // metres it may rise to see over heads
constexpr float kLiftSpeed = 8;           // metres a second
constexpr float kWidestNeeded = 1.3f;     // screens narrower than this (width / height) frame from further back

glm::vec3 Planar(glm::vec3 v) {
  v.y = 0;
  return v;
}

// Turns `from` towards `to` (degrees) by at most `step`.
float Toward(float from, float to, float step) { return from + std::clamp(std::remainder(to - from, 360.0f), -step, step); }

}  // namespace

void ThirdPersonCamera::Fields(FieldVisitor& v) {
  v("target", target);
  v("distance", distance);
  v("height", height);
  v("lookHeight", lookHeight);
  v("aimDistance", aimDistance);
  v("shoulder", shoulder);
  v("yaw", yaw);
  v("orbitSpeed", orbitSpeed);
  v("dragDegrees", dragDegrees);
  v("follow", follow);
  v("sensitivityPref", sensitivityPref);
  v("fightRange", fightRange);
  v("framed", framed);
  v("fightDistance", fightDistance);
  v("fightHeight", fightHeight);
  v("swingSpeed", swingSpeed);
  v("clearView", clearView);
}

void ThirdPersonCamera::Start() {
  fightBlend_ = Framed().empty() ? 0 : 1;
  Follow(1);
}

std::vector<Fighter*> ThirdPersonCamera::Framed() const {
  std::vector<Fighter*> list;
  Object* t = target.get();
  auto* self = t ? t->Get<Fighter>() : nullptr;
  if (!self || self->dead()) return list;
  glm::vec3 at = t->WorldPosition();
  auto away = [&](const Fighter* f) { return glm::length(Planar(f->object().WorldPosition() - at)); };
  for (Fighter* f : Fighter::All(engine()))
    if (f->team != self->team && !f->dead() && f->object().shown() && away(f) <= fightRange) list.push_back(f);
  std::sort(list.begin(), list.end(), [&](Fighter* a, Fighter* b) { return away(a) < away(b); });
  if (list.size() > size_t(std::max(0, framed))) list.resize(size_t(std::max(0, framed)));
  return list;
}

bool ThirdPersonCamera::ClearFrom(const glm::vec3& eye) const {
  Object* t = target.get();
  if (!t) return true;
  glm::vec3 chest = t->WorldPosition() + glm::vec3(0, lookHeight, 0);
  glm::vec3 line = chest - eye;
  glm::vec3 flat = Planar(line);
  float flat2 = glm::dot(flat, flat);
  for (Fighter* f : Fighter::All(engine())) {
    if (&f->object() == t || f->dead() || !f->object().shown()) continue;
    glm::vec3 body = f->object().WorldPosition();
    // Where the line runs within the body's radius, seen from above: s in
    // [s0, s1] along it, from a*s*s + 2*b*s + c <= 0.
    glm::vec3 off = Planar(eye - body);
    float r = kBodyRadius + 0.1f;
    float a = flat2, b = glm::dot(off, flat), c = glm::dot(off, off) - r * r;
    float s0 = 0, s1 = 1;
    if (a > 1e-6f) {
      float disc = b * b - a * c;
      if (disc < 0) continue;
      s0 = std::max(0.0f, (-b - std::sqrt(disc)) / a);
      s1 = std::min(1.0f, (-b + std::sqrt(disc)) / a);
      if (s0 > s1) continue;
    } else if (c > 0) {
      continue;
    }
    float y0 = eye.y + line.y * s0, y1 = eye.y + line.y * s1;
    if (std::max(y0, y1) >= body.y && std::min(y0, y1) <= body.y + kBodyHeight) return false;
  }
  return true;
}

void ThirdPersonCamera::Update() {
  float dt = engine().time().deltaTime;
  if (dt <= 0) return;
  Input& in = engine().input();
  float feel = 1;
  if (const DeviceSetting* s = DeviceSettings::Find(sensitivityPref)) feel = float(DeviceSettings::Get(engine().prefs(), *s)) / 100;
  if (in.GetKey("left")) yaw -= orbitSpeed * feel * dt;
  if (in.GetKey("right")) yaw += orbitSpeed * feel * dt;
  if (in.pointerHeld && !Events(engine()).underPointer()) yaw += in.pointerDelta.x * dragDegrees * feel;
  float blend = 1 - std::exp(-follow * dt);
  bool fight = !Framed().empty();
  fightBlend_ += (float(fight) - fightBlend_) * (1 - std::exp(-3 * dt));
  Object* t = target.get();
  auto* controller = t ? t->Get<ThirdPersonController>() : nullptr;
  bool aiming = controller && controller->aiming();
  if (t && aiming && !fight) {
    // Aiming at nothing near, the view swings round behind the character to look where it faces.
    glm::vec3 f = t->Forward();
    if (f.x * f.x + f.z * f.z > 1e-6f) {
      float want = glm::degrees(std::atan2(f.x, f.z));
      yaw += std::remainder(want - yaw, 360.0f) * blend * 0.5f;
    }
  }
  if (t && fight) AvoidAndLock(controller && aiming ? controller->aimTarget() : nullptr, dt);
  else lift_ = std::max(0.0f, lift_ - kLiftSpeed * dt);
  Follow(blend);
  clearView = ClearFrom(object().WorldPosition());
}

// In a fight: swings aside from a character in the way (the least swing,
// rising over heads if that helps), else round behind the character towards
// the enemy he has locked on to.
void ThirdPersonCamera::AvoidAndLock(Fighter* locked, float dt) {
  float step = swingSpeed * dt;
  Framing now = Frame();
  float liftWanted = 0;
  if (!ClearFrom(Eye(now, yaw, 0))) {
    bool found = false;
    for (float swing : kSwings) {
      for (float lift : kLifts)
        if (ClearFrom(Eye(now, yaw + swing, lift))) {
          yaw = Toward(yaw, yaw + swing, step);
          liftWanted = lift;
          found = true;
          break;
        }
      if (found) break;
    }
  } else if (locked) {
    glm::vec3 d = Planar(locked->object().WorldPosition() - target.get()->WorldPosition());
    float want = glm::degrees(std::atan2(d.x, d.z));
    if (glm::length(d) > 1e-3f && ClearFrom(Eye(now, want, 0))) yaw = Toward(yaw, want, step);
  }
  lift_ += std::clamp(liftWanted - lift_, -kLiftSpeed * dt, kLiftSpeed * dt);
}

ThirdPersonCamera::Framing ThirdPersonCamera::Frame() {
  Object* t = target.get();
  Framing f{t->WorldPosition() + glm::vec3(0, lookHeight, 0), distance, height - lookHeight};
  if (fightBlend_ <= 0.001f) return f;
  // Between the character and his attackers, far and high enough to show them all.
  std::vector<Fighter*> near = Framed();
  glm::vec3 centre(0);
  for (Fighter* n : near) centre += Planar(n->object().WorldPosition()) / float(near.size());
  glm::vec3 middle = near.empty() ? f.pivot : f.pivot + (centre - Planar(f.pivot)) * kTowardEnemies;
  middle.y = f.pivot.y;
  float spread = glm::length(Planar(f.pivot - middle));
  for (Fighter* n : near) spread = std::max(spread, glm::length(Planar(n->object().WorldPosition() - middle)));
  f.pivot += (middle - f.pivot) * fightBlend_;
  // A narrow (upright) screen shows less to the sides: stand back further.
  const ScreenSize& screen = engine().screen();
  float aspect = screen.height > 0 ? float(screen.width) / float(screen.height) : 1;
  float narrow = std::max(1.0f, kWidestNeeded / std::max(aspect, 0.1f));
  f.back += (fightDistance * std::sqrt(narrow) + spread * 0.9f * narrow - f.back) * fightBlend_;
  f.up += (fightHeight - lookHeight + spread * 0.35f - f.up) * fightBlend_;
  return f;
}

glm::vec3 ThirdPersonCamera::Eye(const Framing& f, float yawDegrees, float lift) const {
  float y = glm::radians(yawDegrees);
  return f.pivot - glm::vec3(std::sin(y), 0, std::cos(y)) * f.back + glm::vec3(0, f.up + lift * fightBlend_, 0);
}

void ThirdPersonCamera::Follow(float blend) {
  Object* t = target.get();
  if (!t) return;
  auto* controller = t->Get<ThirdPersonController>();
  bool aiming = controller && controller->aiming() && fightBlend_ < 0.5f;
  float y = glm::radians(yaw);
  glm::vec3 ahead(std::sin(y), 0, std::cos(y));
  glm::vec3 right(ahead.z, 0, -ahead.x);  // the screen's right for a camera looking along `ahead`
  Framing f = Frame();
  glm::vec3 pivot = f.pivot;
  glm::vec3 want = aiming ? pivot - ahead * aimDistance + right * shoulder + glm::vec3(0, 1.2f, 0) : Eye(f, yaw, lift_);
  glm::vec3 at = object().WorldPosition();
  at += (want - at) * blend;
  object().SetWorldPosition(at);
  glm::vec3 look = (aiming ? pivot + right * shoulder : pivot) - at;
  if (glm::length(look) < 1e-4f) return;
  look = glm::normalize(look);
  float lookYaw = std::atan2(look.x, look.z);
  float pitch = std::asin(glm::clamp(-look.y, -1.0f, 1.0f));
  object().SetWorldRotation(glm::angleAxis(lookYaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0)));
}

CURBSIDE_CLASS(ThirdPersonCamera);

}  // namespace eng
