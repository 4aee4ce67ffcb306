/*
 * Polls the health of the player character found at the start and, when it runs out, schedules one
 * call to Lose, which hands the loss to Gameplay.
 */
#include "story/PlayerDeath.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/thirdperson/Fighter.h"
#include "story/Gameplay.h"

void PlayerDeath::Fields(eng::FieldVisitor& v) {
  v("playerIsAlive", playerIsAlive);
  v("player", player);
}

void PlayerDeath::Start() {
  eng::Object* p = engine().Find("3rdPersonController");
  player = p ? p->ref() : eng::ObjectRef();
}

void PlayerDeath::Update() {
  eng::Object* p = player.get();
  // A missing character or fighter gives null, and the frame passes without a loss.
  auto* fighter = p ? p->Get<eng::Fighter>() : nullptr;
  if (playerIsAlive && fighter && fighter->health <= 0) {
    Invoke("Lose", 2);
    // Keeps later frames from scheduling the loss again.
    playerIsAlive = false;
  }
}

// Through the level controller, so that the level's first outcome stands.
void PlayerDeath::Lose() {
  engine().log().Info("You Lose");
  if (eng::Object* g = engine().Find("Gameplay"))
    if (auto* gameplay = g->Get<Gameplay>()) gameplay->Lose();
}

CURBSIDE_CLASS(PlayerDeath, c.op("Lose", &PlayerDeath::Lose););
