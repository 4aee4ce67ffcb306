/*
 * Steers a fighter by a small state machine: idle, chase, circle, close in, attack, then circle
 * again. Each frame it settles on a target, turns the fighter toward it, and gives the NavAgent a
 * destination or the Fighter an attack; without both on its object it does nothing. The brains
 * share one registry, through which they rouse one another and limit how many attack at once.
 */
#include "engine/thirdperson/EnemyBrain.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/thirdperson/Fighter.h"
#include "engine/world/NavAgent.h"

namespace eng {

namespace {

constexpr float kRepath = 0.25f;  // seconds between new destinations

// Holds the brains of all engines, so whoever reads it must compare engines. The pointers are raw:
// a brain has to leave the list before its memory goes.
std::vector<EnemyBrain*>& Registry() {
  static std::vector<EnemyBrain*> all;
  return all;
}

glm::vec3 Planar(glm::vec3 v) {
  v.y = 0;
  return v;
}

}  // namespace

void EnemyBrain::Fields(FieldVisitor& v) {
  v("noticeRadius", noticeRadius);
  v("circleRadius", circleRadius);
  v("attackRange", attackRange);
  v("chaseSpeed", chaseSpeed);
  v("circleSpeed", circleSpeed);
  v("thinkMin", thinkMin);
  v("thinkMax", thinkMax);
  v("kickChance", kickChance);
  v("maxAttackers", maxAttackers);
}

void EnemyBrain::Awake() { Registry().push_back(this); }

void EnemyBrain::OnDestroy() { std::erase(Registry(), this); }

// Also here: an engine torn down frees its objects without destruction hooks.
EnemyBrain::~EnemyBrain() { std::erase(Registry(), this); }

// Takes the closest living, shown fighter of another team, ignoring height; null when there is
// none. Update has already checked that this object has a Fighter.
Fighter* EnemyBrain::Nearest(const glm::vec3& at) const {
  Fighter* self = object().Get<Fighter>();
  Fighter* best = nullptr;
  float bestDistance = 0;
  for (Fighter* f : Fighter::All(engine())) {
    if (f->team == self->team || f->dead() || !f->object().shown()) continue;
    float d = glm::length(Planar(f->object().WorldPosition() - at));
    if (!best || d < bestDistance) {
      best = f;
      bestDistance = d;
    }
  }
  return best;
}

// Leaves itself out, so the caller tests for a free place: with maxAttackers 2, one other attacker
// lets it in and two keep it circling.
int EnemyBrain::Attackers(const Fighter& target) const {
  int n = 0;
  for (EnemyBrain* b : Registry())
    if (b != this && &b->engine() == &engine() && b->target_.get() == &target &&
        (b->mode_ == Mode::Close || b->mode_ == Mode::Attack))
      ++n;
  return n;
}

// The alarm can pass along a line: a brain 20 m from the player still wakes when one 10 m from it
// has begun to chase.
bool EnemyBrain::FriendEngaged(const glm::vec3& at) const {
  for (EnemyBrain* b : Registry()) {
    if (b == this || &b->engine() != &engine() || b->mode_ == Mode::Idle || !b->object().shown()) continue;
    if (glm::length(Planar(b->object().WorldPosition() - at)) <= noticeRadius) return true;
  }
  return false;
}

void EnemyBrain::Think() {
  RandomSource& r = engine().random();
  think_ = thinkMin + (thinkMax - thinkMin) * r.Value01();
  if (r.Value01() < 0.3f) turn_ = -turn_;  // now and then it circles the other way
}

// The speed applies at once, but a new destination is set only when repath_ runs out. Setting
// repath_ to 0 makes the next call set one immediately.
void EnemyBrain::Head(const glm::vec3& to, float speed, float dt) {
  auto* agent = object().Get<NavAgent>();
  if (!agent) return;
  agent->speed = speed;
  if (agent->isStopped()) agent->Resume();
  repath_ -= dt;
  if (repath_ > 0) return;
  repath_ = kRepath;
  agent->SetDestination(to);
}

void EnemyBrain::Update() {
  float dt = engine().time().deltaTime;
  Fighter* self = object().Get<Fighter>();
  auto* agent = object().Get<NavAgent>();
  if (!self || !agent || self->dead() || dt <= 0) return;
  glm::vec3 at = object().WorldPosition();
  Fighter* target = target_.get();
  // A living target is kept even when another fighter comes nearer.
  if (!target || target->dead()) {
    target = Nearest(at);
    target_ = target ? target->object().GetRef<Fighter>() : Ref<Fighter>();
  }
  if (!target) {
    agent->Stop();
    mode_ = Mode::Idle;
    return;
  }
  glm::vec3 to = Planar(target->object().WorldPosition() - at);
  float distance = glm::length(to);
  if (mode_ == Mode::Idle) {
    // Lost health wakes it at any distance.
    if (distance > noticeRadius && self->health >= self->maxHealth && !FriendEngaged(at)) return;
    mode_ = Mode::Chase;
  }
  self->SetFacing(to);
  if (self->phase() != Fighter::Phase::Free) {
    agent->Stop();  // attacking or reeling: it stands its ground
    return;
  }
  glm::vec3 goal = target->object().WorldPosition();
  switch (mode_) {
    case Mode::Idle:
    case Mode::Chase:
      Head(goal, chaseSpeed, dt);
      // Circling starts within 3.5 m and ends beyond 5.5 m (with circleRadius 3); the gap keeps it
      // from flickering between the two modes.
      if (distance <= circleRadius + 0.5f) {
        mode_ = Mode::Circle;
        // The angle runs from the target to this fighter, so the circle begins where it stands: 3
        // m along +x of the target gives 90 degrees, and sin and cos lead back to that point.
        angle_ = std::atan2(-to.x, -to.z);
        Think();
      }
      break;
    case Mode::Circle: {
      if (distance > circleRadius + 2.5f) {
        mode_ = Mode::Chase;
        break;
      }
      // Speed over radius is the turn in radians a second: 1.4 / 3 is about 0.47, or some 13
      // seconds a lap.
      angle_ += turn_ * circleSpeed / circleRadius * dt;
      Head(goal + glm::vec3(std::sin(angle_), 0, std::cos(angle_)) * circleRadius, circleSpeed, dt);
      think_ -= dt;
      // Once think_ has run out it stays so, and the brain closes in on the first frame with a
      // free place.
      if (think_ <= 0 && Attackers(*target) < maxAttackers) {
        mode_ = Mode::Close;
        repath_ = 0;
      }
      break;
    }
    case Mode::Close:
      if (distance <= attackRange) {
        agent->Stop();
        bool kick = engine().random().Value01() < kickChance;
        // A refused attack leaves the mode at Close, so it tries again next frame.
        if (self->StartAttack(kick ? Fighter::Attack::Kick : Fighter::Attack::Punch)) mode_ = Mode::Attack;
      } else if (distance > circleRadius + 2.5f) {
        mode_ = Mode::Chase;
      } else {
        Head(goal, chaseSpeed, dt);
      }
      break;
    case Mode::Attack:  // the blow is over: back off and circle again
      mode_ = Mode::Circle;
      angle_ = std::atan2(-to.x, -to.z);
      repath_ = 0;
      Think();
      break;
  }
}

CURBSIDE_CLASS(EnemyBrain);

}  // namespace eng
