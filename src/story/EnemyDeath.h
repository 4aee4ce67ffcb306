#pragma once
#include "engine/core/Behaviour.h"

// Takes a dead enemy out of the enemy group 2 s after its death; the body
// stays where it fell.
class EnemyDeath : public eng::Behaviour {
 public:
  bool isAlive = true;

  void Fields(eng::FieldVisitor& v) override { v("isAlive", isAlive); }
  void Update() override;

  void EnemyParentNull();
};
