#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class NavAgent;
}

// A passer-by who wanders between waypoints on the navigation mesh and stops
// to face the player who comes near. Its Animator's "tyrantmanstate" is 2
// while it walks and 0 while it stands. The kinds differ in how near "near"
// is; the thug also accosts the player.
class Walker : public eng::Behaviour {
 public:
  eng::ObjectRef na;                       // the object with the NavAgent; its own when unset
  std::vector<eng::ObjectRef> targetpos;   // the waypoints
  int random_pointIndex = 0;               // the current destination in targetpos
  bool walk = false;                       // the walk animation is set since the last stop
  bool idex = false;                       // the idle animation is set since the last start

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 protected:
  // Below this distance to the player the person stops and faces him.
  virtual float Limit() const { return 4; }
  // First thing each frame.
  virtual void Tick() {}
  // Each frame while stopped near the player, after turning to him.
  virtual void Near() {}

 private:
  eng::NavAgent* Agent() const;
  // Heads for the current waypoint and draws the next one on arrival.
  void Wander(eng::NavAgent& agent);
  void SetState(int value);
};
