#include "engine/world/CameraClearance.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/PhysicsWorld.h"
#include "engine/world/PoseRig.h"
#include "engine/world/SightScenery.h"

namespace eng {

namespace {

// Whether two world-axis boxes miss each other. Most of the scene is
// nowhere near the lines of sight, and this tells it without inverting a
// transform.
bool Apart(const glm::vec3& lo, const glm::vec3& hi, const glm::vec3& lo2, const glm::vec3& hi2) {
  for (int i = 0; i < 3; ++i)
    if (lo[i] > hi2[i] || hi[i] < lo2[i]) return true;
  return false;
}

// Whether the segment a-b crosses the grown box.
bool Crosses(const glm::mat4& world, const glm::vec3& halves, const glm::vec3& a, const glm::vec3& b) {
  glm::mat4 inv = glm::inverse(world);
  glm::vec3 p = glm::vec3(inv * glm::vec4(a, 1)), q = glm::vec3(inv * glm::vec4(b, 1));
  glm::vec3 d = q - p;
  float t0 = 0, t1 = 1;
  for (int i = 0; i < 3; ++i) {
    float half = halves[i];
    if (std::abs(d[i]) < 1e-9f) {
      if (std::abs(p[i]) > half) return false;
      continue;
    }
    float u = (-half - p[i]) / d[i], v = (half - p[i]) / d[i];
    if (u > v) std::swap(u, v);
    t0 = std::max(t0, u);
    t1 = std::min(t1, v);
    if (t0 > t1) return false;
  }
  return true;
}

// A character (animated or posed) fades whole; anything else by the mesh.
Object& FadeUnit(Object& o) {
  for (Object* a = &o; a; a = a->parent())
    if (a->Get<Animator>() || a->Get<PoseRig>()) return *a;
  return o;
}

void SetFade(Object& o, float fade) {
  for (auto& b : o.behaviours())
    if (auto* mr = dynamic_cast<MeshRenderer*>(b.get())) mr->fade = fade;
  for (auto& c : o.children()) SetFade(*c, fade);
}

}  // namespace

void CameraClearance::Update() {
  Object& o = object();
  o.localPosition = glm::vec3(0);
  o.localRotation = glm::quat(1, 0, 0, 0);
  Object* t = target.get();
  if (!t) return;
  glm::vec3 head = t->WorldPosition() + glm::vec3(0, height, 0);
  Clear(head, o.WorldPosition(), engine().time().unscaledDeltaTime);
  Fade(t->WorldPosition(), o.WorldPosition());
}

namespace {

// How far a sphere swept from `from` along dir gets before scenery stops it,
// less the margin, on a way of `reach`.
float FreeTo(PhysicsWorld& physics, const glm::vec3& from, const glm::vec3& dir, float reach, float radius,
             float skipSize, float margin) {
  auto hit = physics.SweepScenery(from, from + dir * reach, radius, skipSize);
  return hit ? std::max(0.0f, *hit * reach - margin) : reach;
}

}  // namespace

float CameraClearance::WantedLift(const glm::vec3& head, const glm::vec3& dir, const glm::vec3& axis, float length) {
  auto& physics = *engine().system<PhysicsWorld>();
  const float want = std::min(length, liftView);
  constexpr int kSteps = 4;
  float best = -1, bestLift = 0;
  for (int i = 0; i <= kSteps; ++i) {
    float lift = liftMax * float(i) / kSteps;
    glm::vec3 d = glm::angleAxis(glm::radians(lift), axis) * dir;
    float room = FreeTo(physics, head, d, want, radius, skipSize, margin);
    if (room >= want - 1e-3f) return lift;
    if (room > best + 0.05f) best = room, bestLift = lift;
  }
  return bestLift;
}

void CameraClearance::Clear(const glm::vec3& head, const glm::vec3& wanted, float dt) {
  auto* physics = engine().system<PhysicsWorld>();
  float length = glm::length(wanted - head);
  if (!physics || length <= margin) {
    distance_ = length;
    return;
  }
  glm::vec3 dir = (wanted - head) / length;
  // Swinging up: about the level line across the view, through the head.
  glm::vec3 across = glm::cross(dir, glm::vec3(0, 1, 0));
  if (liftMax > 0 && glm::length(across) > 1e-3f) {
    across = glm::normalize(across);
    bool close = distance_ >= 0 && distance_ < std::min(length, liftView) - 0.05f;
    float goal = close || lift_ > 0 ? WantedLift(head, dir, across, length) : 0;
    lift_ += (goal - lift_) * (1 - std::exp(-dt / std::max(liftEase, 1e-4f)));
    if (std::abs(goal - lift_) < 0.1f) lift_ = goal;
  } else {
    lift_ = 0;
  }
  glm::quat swing = glm::angleAxis(glm::radians(lift_), across);
  if (lift_ > 0) dir = swing * dir;
  auto freeTo = [&](float reach) { return FreeTo(*physics, head, dir, reach, radius, skipSize, margin); };
  float hard = std::min(freeTo(length), length);
  float soft = std::min(std::max(0.0f, freeTo(length + lookAhead) - lookAhead), hard);
  if (distance_ < 0) distance_ = soft;
  float tau = std::max(soft < distance_ ? easeIn : easeOut, 1e-4f);
  distance_ += (soft - distance_) * (1 - std::exp(-dt / tau));
  if (std::abs(soft - distance_) < 0.01f) distance_ = soft;  // arrives rather than creeps
  distance_ = std::min({distance_, hard, length});
  if (distance_ < length || lift_ > 0) object().SetWorldPosition(head + dir * distance_);
  if (lift_ > 0) object().SetWorldRotation(swing * object().WorldRotation());
}

void CameraClearance::Fade(const glm::vec3& feet, const glm::vec3& eye) {
  Object* t = target.get();
  std::vector<ObjectRef> now;
  constexpr float kPad = 0.1f;  // only what stands on the lines of sight themselves
  // The lines of sight: to the head, and with `lowHeight` also to the
  // lowest point kept in sight and half-way between.
  std::vector<glm::vec3> sighted = {feet + glm::vec3(0, height, 0)};
  if (lowHeight >= 0 && lowHeight < height)
    for (float y : {lowHeight, (lowHeight + height) / 2}) sighted.push_back(feet + glm::vec3(0, y, 0));
  glm::vec3 lo = eye, hi = eye;
  for (const glm::vec3& p : sighted) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Whether a box grown by the pad, round `world` within lo2-hi2, blocks a line of sight.
  auto blocks = [&](const glm::mat4& world, const glm::vec3& halves, const glm::vec3& lo2, const glm::vec3& hi2) {
    return !Apart(lo, hi, lo2, hi2) && std::any_of(sighted.begin(), sighted.end(), [&](const glm::vec3& p) {
      return Crosses(world, halves, p, eye);
    });
  };
  auto fades = [&](Object& o) {
    ObjectRef unit = FadeUnit(o).ref();
    if (std::find(now.begin(), now.end(), unit) == now.end()) now.push_back(unit);
  };
  // Still scenery comes with its boxes; what may move is looked at only if
  // it can reach the lines of sight.
  for (const SightScenery::Item& item : scenery_.Refresh(engine(), t, kPad, fadeSize)) {
    if (!item.moving) {
      if (blocks(item.world, item.halves, item.lo, item.hi)) fades(*item.object);
    } else if (scenery_.MayReach(item, lo, hi)) {
      scenery_.ForEachMesh(item, [&](Object& o, const glm::mat4& world) {
        glm::vec3 halves = SightScenery::GrownHalves(world, kPad), lo2, hi2;
        SightScenery::Bounds(world, halves, lo2, hi2);
        if (blocks(world, halves, lo2, hi2) && SightScenery::Footprint(world) <= fadeSize) fades(o);
      });
    }
  }
  for (auto& old : faded_)
    if (old && std::find(now.begin(), now.end(), old) == now.end()) SetFade(*old, 1);
  for (auto& unit : now) SetFade(*unit, fadeAlpha);
  faded_ = std::move(now);
}

void CameraClearance::OnDestroy() {
  for (auto& old : faded_)
    if (old) SetFade(*old, 1);
  faded_.clear();
}

CURBSIDE_CLASS(CameraClearance);

}  // namespace eng
