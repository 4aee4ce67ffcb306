#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace eng {

class Fighter;

// A brawler's mind for a Fighter walked by a NavAgent: it stands until the
// nearest opposing fighter comes within `noticeRadius` (or hits it, or a
// friend within that distance starts a fight), walks
// to him over the navigation mesh, circles him at `circleRadius`, and now
// and then closes in and attacks. At most `maxAttackers` brains go for one
// target at once, so a crowd takes turns. It stops when it dies and when
// its target does.
class EnemyBrain : public Behaviour {
 public:
  enum class Mode { Idle, Chase, Circle, Close, Attack };

  float noticeRadius = 12;
  float circleRadius = 3;
  float attackRange = 1.3f;
  float chaseSpeed = 3.2f, circleSpeed = 1.4f;
  float thinkMin = 1.0f, thinkMax = 2.5f;  // seconds of circling before closing in
  float kickChance = 0.35f;
  int maxAttackers = 2;

  ~EnemyBrain() override;
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  Mode mode() const { return mode_; }

 private:
  Fighter* Nearest(const glm::vec3& at) const;
  int Attackers(const Fighter& target) const;
  // Another brain within noticeRadius of `at` has started on someone: the gang joins in.
  bool FriendEngaged(const glm::vec3& at) const;
  void Head(const glm::vec3& to, float speed, float dt);
  void Think();

  Mode mode_ = Mode::Idle;
  Ref<Fighter> target_;
  float think_ = 0, repath_ = 0, angle_ = 0, turn_ = 1;
};

}  // namespace eng
