/*
 * Polls the fighter's health and detaches the body after a delay; clearing isAlive keeps later
 * frames from scheduling it again.
 */
#include "story/EnemyDeath.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/thirdperson/Fighter.h"

void EnemyDeath::Update() {
  auto* fighter = object().Get<eng::Fighter>();
  if (fighter && fighter->health <= 0 && isAlive) {
    Invoke("EnemyParentNull", 2);
    isAlive = false;
  }
}

void EnemyDeath::EnemyParentNull() {
  // The world pose is read before the parent goes and written back afterwards.
  glm::vec3 at = object().WorldPosition();
  glm::quat facing = object().WorldRotation();
  object().SetParent(nullptr);
  object().SetWorldPosition(at);
  object().SetWorldRotation(facing);
}

CURBSIDE_CLASS(EnemyDeath, c.op("EnemyParentNull", &EnemyDeath::EnemyParentNull););
