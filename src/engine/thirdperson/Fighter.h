#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/world/Pose.h"

namespace eng {

// A brawling character: health, walking and running, punches and kicks
// with a wind-up, a strike and a recovery, blocking, jumping, hit reactions
// and death, a roll with a moment in which nothing hurts it, and combos:
// the `comboHits`-th blow in a row on one fighter staggers him for
// `staggerTime`, through his poise. Fighters of different teams hit one
// another: a strike lands on every opposing fighter within `reach` in front
// of the striker. Without a
// NavAgent on its object it moves itself (through a CharacterMover when it
// has one) and keeps clear of other fighters; with one the agent moves it.
class Fighter : public Behaviour {
 public:
  enum class Attack { Punch, Kick };
  enum class Phase { Free, Windup, Strike, Recover, Hurt, Roll, Dead };

  int team = 0;
  float maxHealth = 100;
  float health = 100;  // 0 or less: dead
  float walkSpeed = 2.5f, runSpeed = 5.5f;
  float turnSpeed = 720;  // degrees a second
  float punchDamage = 8, kickDamage = 14;
  float punchWindup = 0.12f, kickWindup = 0.25f;  // how long an attack shows before it lands
  float recover = 0.3f;                            // after a strike, before the next action
  float reach = 1.5f;                              // metres in front of the body
  float radius = 0.4f;                             // of the body, for reach and keeping apart
  float blockFactor = 0.15f;                       // share of a blocked hit's damage that goes through
  float hurtTime = 0.35f;
  float poise = 0;  // seconds after reeling in which hits still hurt but no longer stop it
  float jumpSpeed = 5;
  float rollTime = 0.45f, rollSpeed = 7;  // a roll's length and speed
  float rollGuard = 0.3f;                  // seconds at its start in which no blow lands
  float rollCooldown = 0.35f;              // after a roll, before the next one
  int comboHits = 3;                       // blows in a row that stagger; 0: none do
  float comboWindow = 1.0f;                // most seconds between blows of one combo
  float staggerTime = 1.1f;
  float knockback = 1.2f;                  // metres a staggering blow throws its victim back

  ~Fighter() override;
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // This frame's wish to move, in world axes (length up to 1), and to run.
  void SetMove(const glm::vec3& direction, bool run);
  // Turns toward a world direction (planar) instead of the way it walks;
  // a zero vector lets it face where it goes again.
  void SetFacing(const glm::vec3& direction) { facing_ = direction; }
  // Starts an attack; false while busy, hurt or dead.
  bool StartAttack(Attack kind);
  void SetBlocking(bool on) { blocking_ = on; }
  bool blocking() const { return blocking_ && phase_ == Phase::Free; }
  bool Jump();
  bool airborne() const { return airborne_; }
  // Rolls along a world direction (planar; zero: backwards). False while
  // busy, airborne, dead or too soon after the last roll.
  bool Roll(const glm::vec3& direction);
  // Within the start of a roll, when blows miss.
  bool untouchable() const { return phase_ == Phase::Roll && phaseTime_ < rollGuard; }
  // Hit by `from`: a block facing the striker takes a share of the damage
  // and throws the striker off balance; otherwise the fighter reels, and a
  // `stagger` blow (a combo's last) reels him longer and throws him back.
  // Nothing lands during a roll's guard.
  // True when the blow landed (neither blocked nor rolled out of).
  bool TakeHit(float damage, Fighter& from, bool stagger = false);
  // How many blows in a row this fighter has landed on its last victim.
  int combo() const { return combo_; }

  Phase phase() const { return phase_; }
  bool dead() const { return phase_ == Phase::Dead; }
  bool moving() const { return speedNow_ > 0.05f; }
  // Where its limbs are now, for a rig to draw.
  Pose pose() const;

  // The fighters of this engine, alive or not.
  static std::vector<Fighter*> All(const Engine& engine);

 private:
  void Enter(Phase p);
  void Strike();
  void Turn(const glm::vec3& toward, float dt);
  void Walk(float dt);
  void KeepApart();
  float WindupTime() const { return attack_ == Attack::Punch ? punchWindup : kickWindup; }

  Phase phase_ = Phase::Free;
  Attack attack_ = Attack::Punch;
  float phaseTime_ = 0;
  float phaseLength_ = 0;
  glm::vec3 move_{0}, facing_{0};
  bool run_ = false, blocking_ = false, airborne_ = false;
  float sinceHurt_ = 1e9f, sinceRoll_ = 1e9f, sinceLanded_ = 1e9f;
  float hurtLength_ = 0;
  glm::vec3 rollDirection_{0}, knock_{0};  // knock_: speed of a staggering throw back
  const Fighter* lastVictim_ = nullptr;
  int combo_ = 0;
  float verticalSpeed_ = 0, speedNow_ = 0, stride_ = 0, jumpFrom_ = 0;
  bool punchLeft_ = false;  // punches alternate hands
};

}  // namespace eng
