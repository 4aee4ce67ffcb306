/*
 * Moves a person between waypoints and stops it near the player. Each Update runs Tick, steers the
 * agent, then either stops and faces the player or resumes walking. Subclasses change this through
 * Limit, Tick and Near. The flags walk and idex make the animation state change only on a switch
 * between the two.
 */
#include "encounters/Walker.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/NavAgent.h"

void Walker::Fields(eng::FieldVisitor& v) {
  v("na", na);
  v("targetpos", targetpos);
  v("random_pointIndex", random_pointIndex);
  v("walk", walk);
  v("idex", idex);
}

void Walker::Awake() {
  if (!na.get()) na = object().ref();
}

void Walker::Start() {
  SetState(2);
  walk = true;
}

eng::NavAgent* Walker::Agent() const {
  eng::Object* o = na.get();
  return o ? o->Get<eng::NavAgent>() : nullptr;
}

void Walker::SetState(int value) {
  if (auto* anim = object().Get<eng::Animator>()) anim->SetInteger("tyrantmanstate", value);
}

// The last waypoint is never drawn: it is reached only as the first one.
void Walker::Wander(eng::NavAgent& agent) {
  const int count = int(targetpos.size());
  // Repairs an index that does not fit the list. The caller must make sure that targetpos is not
  // empty, or index 0 would not exist either.
  if (random_pointIndex < 0 || random_pointIndex >= count) random_pointIndex = 0;
  if (eng::Object* target = targetpos[random_pointIndex].get()) agent.SetDestination(target->WorldPosition());
  // With a single waypoint the upper bound is 0 instead of -1.
  if (agent.remainingDistance() < 0.5f) random_pointIndex = engine().random().Range(0, count > 1 ? count - 2 : 0);
}

void Walker::Update() {
  Tick();
  eng::NavAgent* agent = Agent();
  // Without waypoints there is nowhere to go: the person stands.
  const bool stands = targetpos.empty();
  // Runs even while the player is near; the Stop below comes later and holds the person in place.
  if (agent && !stands) Wander(*agent);
  const eng::Object* body = engine().Find("Player");
  glm::vec3 away = body ? body->WorldPosition() - object().WorldPosition() : glm::vec3(0);
  const bool near = body && glm::length(away) < Limit();
  if (near || stands) {
    if (agent) agent->Stop();
    if (!idex) {
      SetState(0);
      walk = false;
      idex = true;
    }
    if (near) {
      object().LookAlong({away.x, 0, away.z});
      Near();
    }
  } else {
    if (agent) agent->Resume();
    if (!walk) {
      SetState(2);
      walk = true;
      idex = false;
    }
  }
}
