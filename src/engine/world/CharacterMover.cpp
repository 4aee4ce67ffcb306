/*
 * Moves an upright capsule in two phases: sweeps that slide along what they hit, then pushes out
 * of overlaps still left. Awake and OnDestroy enter and leave the physics world; without a body,
 * Move shifts the object freely and reports no ground. Ground found in either phase counts.
 */
#include "engine/world/CharacterMover.h"

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/world/PhysicsWorld.h"

namespace eng {

namespace {

constexpr float kSkin = 0.01f;  // gap kept between the capsule and what it touches
constexpr int kSlides = 4;      // surfaces one move may slide along
constexpr int kPushes = 4;      // steps out of overlaps after a move

}  // namespace

void CharacterMover::Awake() {
  if (auto* w = engine().system<PhysicsWorld>()) w->Add(*this);
}

void CharacterMover::OnDestroy() {
  if (auto* w = engine().system<PhysicsWorld>()) w->Remove(*this);
}

void CharacterMover::Move(const glm::vec3& displacement) {
  Object& o = object();
  if (!body_) {
    o.SetWorldPosition(o.WorldPosition() + displacement);
    grounded_ = false;
    return;
  }
  // A normal's y is the cosine of its slope, so a limit of 45 degrees accepts y from about 0.707
  // up.
  float groundY = std::cos(glm::radians(slopeLimit));
  bool grounded = false;
  glm::vec3 pos = o.WorldPosition() + center;
  glm::vec3 rest = displacement;
  for (int i = 0; i < kSlides && glm::dot(rest, rest) > 1e-12f; ++i) {
    auto hit = world_->Sweep(*shape_, pos, pos + rest, o);
    if (!hit) {
      pos += rest;
      break;
    }
    pos += rest * hit->fraction + hit->normal * kSkin;
    if (hit->normal.y >= groundY) grounded = true;
    rest *= 1 - hit->fraction;
    // Drops the part heading into the surface: (1, 0, 1) stopped halfway by a wall with normal
    // (-1, 0, 0) leaves (0, 0, 0.5).
    rest -= hit->normal * glm::dot(rest, hit->normal);
  }
  world_->Put(*body_, pos);
  for (int i = 0; i < kPushes; ++i) {
    auto push = world_->Penetration(*body_, o);
    if (!push) break;
    if (glm::normalize(*push).y >= groundY) grounded = true;
    pos += *push + glm::normalize(*push) * kSkin;
    world_->Put(*body_, pos);
  }
  grounded_ = grounded;
  o.SetWorldPosition(pos - center);
}

CURBSIDE_CLASS(CharacterMover);

}  // namespace eng
