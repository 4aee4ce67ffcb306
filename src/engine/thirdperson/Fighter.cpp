/*
 * Runs a fighter as a machine of timed phases: an attack goes from wind-up to strike to recovery
 * and back to free, while blows, rolls and death cut in. Callers state their wishes through
 * SetMove, StartAttack, Roll and the like; Update then advances the phase, lands a strike when its
 * wind-up ends, and moves the body. Phases change through Enter, which resets what belongs to the
 * old one. The pose is worked out on demand from the same timers, so the drawing follows the
 * fight. A registry shared by all engines lets fighters find one another.
 */
#include "engine/thirdperson/Fighter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/world/CharacterMover.h"
#include "engine/world/NavAgent.h"

namespace eng {

namespace {

constexpr float kStrikeTime = 0.08f;
constexpr float kGravity = 15;
constexpr float kDeathTime = 1.2f;
constexpr float kFacingCos = 0.5f;  // a strike reaches 60 degrees either side of the striker's front
// A cosine of 0.3 is about 73 degrees either side of the front.
constexpr float kBlockCos = 0.3f;   // a block covers what comes from the front
constexpr float kKnockTime = 0.2f;  // a staggering blow's throw back lasts this long

std::vector<Fighter*>& Registry() {
  static std::vector<Fighter*> all;
  return all;
}

glm::vec3 Planar(glm::vec3 v) {
  v.y = 0;
  return v;
}

}  // namespace

void Fighter::Fields(FieldVisitor& v) {
  v("team", team);
  v("maxHealth", maxHealth);
  v("health", health);
  v("walkSpeed", walkSpeed);
  v("runSpeed", runSpeed);
  v("turnSpeed", turnSpeed);
  v("punchDamage", punchDamage);
  v("kickDamage", kickDamage);
  v("punchWindup", punchWindup);
  v("kickWindup", kickWindup);
  v("recover", recover);
  v("reach", reach);
  v("radius", radius);
  v("blockFactor", blockFactor);
  v("hurtTime", hurtTime);
  v("poise", poise);
  v("jumpSpeed", jumpSpeed);
  v("rollTime", rollTime);
  v("rollSpeed", rollSpeed);
  v("rollGuard", rollGuard);
  v("rollCooldown", rollCooldown);
  v("comboHits", comboHits);
  v("comboWindow", comboWindow);
  v("staggerTime", staggerTime);
  v("knockback", knockback);
}

void Fighter::Awake() { Registry().push_back(this); }

void Fighter::OnDestroy() { std::erase(Registry(), this); }

// Also here: an engine torn down frees its objects without destruction hooks.
Fighter::~Fighter() { std::erase(Registry(), this); }

std::vector<Fighter*> Fighter::All(const Engine& engine) {
  std::vector<Fighter*> list;
  for (Fighter* f : Registry())
    if (&f->engine() == &engine) list.push_back(f);
  return list;
}

// Long input is cut to length 1 and shorter input kept, so a half-pushed stick walks at half
// speed. Update clears the wish, so it has to be given again every frame.
void Fighter::SetMove(const glm::vec3& direction, bool run) {
  move_ = Planar(direction);
  float length = glm::length(move_);
  if (length > 1) move_ /= length;
  run_ = run;
}

// Blocking does not prevent an attack: leaving Free lowers the guard, and it is up again on the
// return to Free if the flag is still set.
bool Fighter::StartAttack(Attack kind) {
  if (phase_ != Phase::Free || airborne_) return false;
  attack_ = kind;
  if (kind == Attack::Punch) punchLeft_ = !punchLeft_;
  Enter(Phase::Windup);
  return true;
}

bool Fighter::Jump() {
  if (phase_ != Phase::Free || airborne_ || blocking_) return false;
  airborne_ = true;
  verticalSpeed_ = jumpSpeed;
  return true;
}

// A roll may cut a recovery short, but not a wind-up or a strike. sinceRoll_ counts from the start
// of the last roll, hence the sum: 0.45 + 0.35 allows one every 0.8 seconds.
bool Fighter::Roll(const glm::vec3& direction) {
  bool ready = phase_ == Phase::Free || phase_ == Phase::Recover;
  if (!ready || airborne_ || sinceRoll_ < rollTime + rollCooldown) return false;
  glm::vec3 d = Planar(direction);
  if (glm::length(d) < 1e-4f) d = -Planar(object().Forward());
  // A body facing straight up or down has no planar direction to roll in.
  if (glm::length(d) < 1e-4f) return false;
  rollDirection_ = glm::normalize(d);
  sinceRoll_ = 0;
  Enter(Phase::Roll);
  return true;
}

bool Fighter::TakeHit(float damage, Fighter& from, bool stagger) {
  if (dead() || untouchable()) return false;
  glm::vec3 toStriker = Planar(from.object().WorldPosition() - object().WorldPosition());
  // A striker on the very same spot has no direction and counts as in front, which also avoids
  // normalizing a zero vector.
  bool facing = glm::length(toStriker) < 1e-4f ||
                glm::dot(glm::normalize(toStriker), Planar(object().Forward())) > kBlockCos;
  bool landed = !(blocking() && facing);
  if (!landed) {
    // A blocked punch of 8 costs 8 * 0.15 = 1.2 health, so a block can still end in death below.
    health -= damage * blockFactor;
    if (!from.dead()) from.Enter(Phase::Hurt);  // the blow glances off and the striker staggers
  } else {
    health -= damage;
    if (stagger) {
      Enter(Phase::Hurt);
      // These follow Enter because it resets the hurt length and the throw.
      hurtLength_ = staggerTime;
      sinceHurt_ = 0;
      float d = glm::length(toStriker);
      // Distance over time gives the speed: 1.2 m in 0.2 s is 6 m/s, pointing away from the
      // striker.
      knock_ = d > 1e-4f ? -toStriker / d * (knockback / kKnockTime) : glm::vec3(0);
    } else if (sinceHurt_ >= poise) {
      Enter(Phase::Hurt);
      sinceHurt_ = 0;
    }
  }
  if (health <= 0) Enter(Phase::Dead);
  return landed;
}

// Death is final: no later blow or timer leads out of it. The hurt length and throw return to
// their defaults here, so a stagger cannot leak into the next ordinary reel.
void Fighter::Enter(Phase p) {
  if (phase_ == Phase::Dead) return;
  phase_ = p;
  phaseTime_ = 0;
  hurtLength_ = hurtTime;
  knock_ = glm::vec3(0);
  if (p == Phase::Dead)
    if (auto* agent = object().Get<NavAgent>()) {
      agent->Stop();
      agent->Warp(object().WorldPosition());  // no sliding on: it falls where it stands
    }
}

void Fighter::Update() {
  float dt = engine().time().deltaTime;
  // Catches health that was brought to 0 by something other than TakeHit.
  if (!dead() && health <= 0) Enter(Phase::Dead);
  phaseTime_ += dt;
  sinceHurt_ += dt;
  sinceRoll_ += dt;
  sinceLanded_ += dt;
  switch (phase_) {
    case Phase::Windup:
      if (phaseTime_ >= WindupTime()) {
        // Entered before the blow lands, since a block inside Strike puts this fighter in Hurt,
        // and entering Strike afterwards would wipe that out.
        Enter(Phase::Strike);
        Strike();
      }
      break;
    case Phase::Strike:
      if (phaseTime_ >= kStrikeTime) Enter(Phase::Recover);
      break;
    case Phase::Recover:
      if (phaseTime_ >= recover) Enter(Phase::Free);
      break;
    case Phase::Hurt:
      if (phaseTime_ >= hurtLength_) Enter(Phase::Free);
      break;
    case Phase::Roll:
      if (phaseTime_ >= rollTime) Enter(Phase::Free);
      break;
    case Phase::Free:
    case Phase::Dead:
      break;
  }
  if (dt > 0) Walk(dt);
  move_ = glm::vec3(0);
}

// The blow lands in this one call, on everyone in range at that moment; the rest of the Strike
// phase only shows it.
void Fighter::Strike() {
  glm::vec3 at = object().WorldPosition();
  glm::vec3 front = Planar(object().Forward());
  if (glm::length(front) < 1e-4f) return;
  front = glm::normalize(front);
  float damage = attack_ == Attack::Punch ? punchDamage : kickDamage;
  for (Fighter* other : All(engine())) {
    if (other == this || other->team == team || other->dead() || !other->object().shown()) continue;
    glm::vec3 to = Planar(other->object().WorldPosition() - at);
    float distance = glm::length(to);
    // Measured between centres: 1.5 + 0.4 reaches a fighter 1.9 m away.
    if (distance > reach + other->radius) continue;
    if (distance > 1e-4f && glm::dot(to / distance, front) < kFacingCos) continue;
    // With comboHits 3 the count runs 1, 2, 3; the third blow staggers and the count returns to 0.
    // Another victim or too long a pause starts again at 1. lastVictim_ is only compared, never
    // followed, so it may outlive its fighter.
    combo_ = other == lastVictim_ && sinceLanded_ <= comboWindow ? combo_ + 1 : 1;
    bool stagger = comboHits > 0 && combo_ >= comboHits;
    if (other->TakeHit(damage, *this, stagger)) {
      lastVictim_ = other;
      sinceLanded_ = 0;
      if (stagger) combo_ = 0;
    } else {
      combo_ = 0;  // blocked or rolled out of: the combo is broken
    }
  }
}

void Fighter::Turn(const glm::vec3& toward, float dt) {
  glm::vec3 d = Planar(toward);
  if (glm::length(d) < 1e-4f) return;
  float want = std::atan2(d.x, d.z);
  glm::vec3 f = Planar(object().Forward());
  float now = std::atan2(f.x, f.z);
  // The remainder picks the shorter way round: from 170 to -170 degrees the difference of -340
  // becomes 20.
  float diff = std::remainder(want - now, 6.2831853f);
  // At 720 degrees a second and 60 frames a second this is 12 degrees a frame.
  float step = glm::radians(turnSpeed) * dt;
  float yaw = now + std::clamp(diff, -step, step);
  object().SetWorldRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
}

void Fighter::Walk(float dt) {
  auto* agent = object().Get<NavAgent>();
  if (dead()) {
    speedNow_ = 0;
    return;
  }
  bool thrown = phase_ == Phase::Hurt && phaseTime_ < kKnockTime && glm::length(knock_) > 0;
  if (agent) {
    // The agent carries the body; the fighter only turns it and keeps count
    // of its stride, unless a blow throws it back.
    if (thrown) agent->Warp(object().WorldPosition() + knock_ * dt);
    speedNow_ = glm::length(Planar(agent->velocity()));
    stride_ += speedNow_ * dt;
    if (glm::length(facing_) > 1e-4f) Turn(facing_, dt);
    // With an agent the wish to move, the roll's own step, gravity and KeepApart are all passed
    // over.
    return;
  }
  bool free = phase_ == Phase::Free;
  float speed = !free ? 0 : blocking_ ? walkSpeed * 0.4f : run_ ? runSpeed : walkSpeed;
  glm::vec3 step = move_ * speed * dt;
  speedNow_ = glm::length(move_) * speed;
  // A roll covers ground without counting as walking, so the stride does not advance.
  if (phase_ == Phase::Roll) {
    step = rollDirection_ * rollSpeed * dt;
    speedNow_ = 0;
  } else if (thrown) {
    step = knock_ * dt;
  }
  stride_ += speedNow_ * dt;
  // The fighter can still aim while winding up; from the strike on its direction is fixed.
  if (free || phase_ == Phase::Windup) Turn(glm::length(facing_) > 1e-4f ? facing_ : move_, dt);
  auto* mover = object().Get<CharacterMover>();
  if (mover) {
    verticalSpeed_ -= kGravity * dt;
    mover->Move(step + glm::vec3(0, verticalSpeed_ * dt, 0));
    // On the first frame of a jump the mover may still report the ground; the test for falling
    // keeps that from ending the jump at once.
    if (mover->isGrounded() && verticalSpeed_ <= 0) {
      verticalSpeed_ = -1;  // pressed to the ground, so it stays grounded
      airborne_ = false;
    }
  } else {
    // Without a mover no ground is known, so a jump ends at the height where it began. Speed 5
    // against gravity 15 rises about 0.83 m.
    glm::vec3 p = object().WorldPosition() + step;
    if (airborne_) {
      verticalSpeed_ -= kGravity * dt;
      p.y += verticalSpeed_ * dt;
      if (verticalSpeed_ < 0 && p.y <= jumpFrom_) {
        p.y = jumpFrom_;
        airborne_ = false;
      }
    } else {
      jumpFrom_ = p.y;
    }
    object().SetWorldPosition(p);
  }
  KeepApart();
}

// Pushes this fighter out of the bodies of the others it overlaps.
void Fighter::KeepApart() {
  glm::vec3 at = object().WorldPosition();
  glm::vec3 push(0);
  for (Fighter* other : All(engine())) {
    if (other == this || other->dead() || !other->object().shown()) continue;
    glm::vec3 d = Planar(at - other->object().WorldPosition());
    float distance = glm::length(d);
    // Two bodies of radius 0.4 with centres 0.5 m apart overlap by 0.3, and this fighter moves the
    // whole of it.
    float overlap = radius + other->radius - distance;
    if (overlap <= 0) continue;
    // On the same spot there is no direction to part in, so +x is taken.
    push += distance > 1e-4f ? d / distance * overlap : glm::vec3(overlap, 0, 0);
  }
  if (glm::length(push) < 1e-5f) return;
  if (auto* mover = object().Get<CharacterMover>()) mover->Move(push);
  else object().SetWorldPosition(at + push);
}

// Timed phases come first; a free fighter shows its block before a jump, a jump before walking,
// and idles otherwise.
Pose Fighter::pose() const {
  float time = float(engine().time().time);
  switch (phase_) {
    case Phase::Dead: {
      // Down on its back with the legs stretched out along the ground.
      float t = std::clamp(phaseTime_ / kDeathTime, 0.0f, 1.0f);
      Pose p = Pose::Of(PoseKind::Fall, t, false);
      p.leftLeg = p.rightLeg = 90 * t;
      return p;
    }
    case Phase::Hurt:
      // Dividing by the current hurt length stretches the same motion over a longer stagger.
      return Pose::Of(PoseKind::Hurt, phaseTime_ / hurtLength_, false);
    case Phase::Roll: {
      // Tucked low and leaning into the roll, then up again.
      float k = std::sin(std::clamp(phaseTime_ / rollTime, 0.0f, 1.0f) * 3.14159265f);
      Pose p;
      p.torso = 70 * k;
      p.leftLeg = p.rightLeg = 80 * k;
      p.leftArm = p.rightArm = 60 * k;
      p.lift = -0.5f * k;
      return p;
    }
    case Phase::Windup: {
      float k = std::clamp(phaseTime_ / WindupTime(), 0.0f, 1.0f);
      Pose p;
      if (attack_ == Attack::Kick) {
        p.rightLeg = -35 * k;
        p.leftArm = p.rightArm = 25;
        p.torso = 8 * k;
      } else {
        (punchLeft_ ? p.leftArm : p.rightArm) = -55 * k;  // the fist drawn back
        (punchLeft_ ? p.rightArm : p.leftArm) = 40;
        p.torso = -8 * k;
      }
      return p;
    }
    case Phase::Strike:
    case Phase::Recover: {
      // Strike and recovery share one motion of 0.08 + 0.3 seconds, so the time carries over
      // between them. It starts at 0.4, the wind-up having shown the drawing back, and ends at 1.
      float through = phase_ == Phase::Strike ? phaseTime_ : kStrikeTime + phaseTime_;
      float n = 0.4f + 0.6f * std::clamp(through / (kStrikeTime + recover), 0.0f, 1.0f);
      PoseKind kind = attack_ == Attack::Kick ? PoseKind::Kick : punchLeft_ ? PoseKind::PunchLeft : PoseKind::PunchRight;
      return Pose::Of(kind, n, false);
    }
    case Phase::Free:
      break;
  }
  if (blocking_) {
    Pose p;
    p.leftArm = p.rightArm = 115;  // forearms up before the face
    p.torso = 6;
    return p;
  }
  if (airborne_) {
    Pose p = Pose::Of(PoseKind::Jump, 0.3f, false);
    p.lift = 0;  // the body itself is in the air
    return p;
  }
  if (moving()) {
    // With walkSpeed 2.5 running starts above 3 m/s.
    bool fast = speedNow_ > walkSpeed * 1.2f;
    // The cycle follows distance, not time, one for every 2.6 m run or 1.6 m walked, so the legs
    // keep pace with the ground at any speed.
    Pose p = Pose::Of(fast ? PoseKind::Run : PoseKind::Walk, stride_ / (fast ? 2.6f : 1.6f), true);
    p.lift = 0;
    return p;
  }
  return Pose::Of(PoseKind::Idle, time * 0.5f, true);
}

CURBSIDE_CLASS(Fighter);

}  // namespace eng
