/*
 * Walks an object round a loop of waypoints. Awake collects the points, Start aims at the first,
 * and Update takes a step towards the current one and moves on to the next when close enough.
 */
#include "story/TraficAI.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/world/CharacterMover.h"

void TraficAI::Fields(eng::FieldVisitor& v) {
  v("tyer", tyer);
  v("Points", Points);
  v("wayPoints", wayPoints);
  v("gravity", gravity);
  v("rotationSpeed", rotationSpeed);
  v("speed", speed);
  v("des", des);
  v("destination", destination);
  v("canIMove", canIMove);
  v("index", index);
}

void TraficAI::Awake() {
  // The list is rebuilt from the children of Points, whose order is the route.
  wayPoints.clear();
  if (eng::Object* points = Points.get())
    for (auto& child : points->children()) wayPoints.push_back(child->ref());
}

void TraficAI::Start() {
  index = 0;
  canIMove = true;
  cc = object().Get<eng::CharacterMover>();
  destination = wayPoints.empty() ? eng::ObjectRef() : wayPoints[0];
}

void TraficAI::Update() {
  eng::Object* target = destination.get();
  if (!target) return;  // no waypoints: the walker stands
  if (canIMove) Step(*target);
  if (glm::distance(object().WorldPosition(), target->WorldPosition()) < 2.0f) {
    int count = int(wayPoints.size());
    // With 3 points the index runs 0, 1, 2, 3. At 3 the last point stays the target, and the next
    // frame within range wraps to 0.
    index = index < count ? index + 1 : 0;
    if (index < count) destination = wayPoints[size_t(index)];
  }
}

void TraficAI::Step(eng::Object& target) {
  float dt = engine().time().deltaTime;
  if (dt <= 0) return;  // a stopped clock: no step, no turn
  glm::vec3 to = target.WorldPosition() - object().WorldPosition();
  des = to;
  glm::quat from = object().WorldRotation();
  // Turns the object fully only to read the goal rotation; the next lines set a partial turn from
  // the old one. The share is capped at 1 so that a long frame cannot overshoot.
  object().LookAlong(to);
  glm::quat look = object().WorldRotation();
  object().SetWorldRotation(glm::normalize(glm::slerp(from, look, std::min(dt * float(rotationSpeed), 1.0f))));
  // Normalizing a zero vector would give NaN, so a walker standing on its point gets no direction.
  des = glm::length(des) < 0.00001f ? glm::vec3(0) : glm::normalize(des);
  // The direction is rebuilt at each step, so the downward pull does not build up.
  des.y -= dt * float(gravity);
  if (cc) cc->Move(des * dt * speed);
}

// Adds 200 degrees per call, whatever the frame time.
void TraficAI::Rotate_Tyer() {
  for (auto& ref : tyer)
    if (eng::Object* wheel = ref.get())
      wheel->localRotation = wheel->localRotation * glm::angleAxis(glm::radians(200.0f), glm::vec3(1, 0, 0));
}

CURBSIDE_CLASS(TraficAI, c.op("Rotate_Tyer", &TraficAI::Rotate_Tyer););
