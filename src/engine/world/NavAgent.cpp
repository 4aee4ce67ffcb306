/*
 * Links an object to an agent in the navigation crowd. A destination is stored first and handed to
 * the crowd by RequestMove only when the agent is in it and not stopped, so it can be set before
 * joining or during a stop. The index into the crowd, negative while outside it, guards the crowd
 * calls.
 */
#include "engine/world/NavAgent.h"

#include <DetourCrowd.h>

#include <glm/geometric.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/world/Navigation.h"

namespace eng {

void NavAgent::Awake() {
  if (auto* n = engine().system<Navigation>()) n->Add(*this);
}

void NavAgent::OnDestroy() {
  if (navigation_) navigation_->Remove(*this);
}

void NavAgent::RequestMove() {
  moving_ = false;
  if (!destination_ || stopped_ || index_ < 0) return;
  dtPolyRef ref = 0;
  target_ = navigation_->Nearest(*destination_, &ref);
  if (target_) moving_ = navigation_->crowd().requestMoveTarget(index_, ref, &target_->x);
}

bool NavAgent::SetDestination(const glm::vec3& target) {
  // Walkers set the same destination every frame: keep the path then.
  if (destination_ && glm::distance(*destination_, target) < 1e-3f && (moving_ || stopped_ || index_ < 0)) return true;
  // Refuses before anything is overwritten, so the previous destination stays in force.
  if (navigation_ && navigation_->hasMesh() && !navigation_->Nearest(target)) return false;
  destination_ = target;
  // The old mesh point must go, or remainingDistance could still measure to it when no new request
  // is made.
  target_.reset();
  RequestMove();
  return true;
}

float NavAgent::remainingDistance() const {
  if (!destination_) return 0;
  glm::vec3 at = object().WorldPosition();
  glm::vec3 goal = target_.value_or(*destination_);
  if (!moving_ || index_ < 0) return glm::distance(at, goal);
  const dtCrowdAgent* ag = navigation_->crowd().getAgent(index_);
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners == 0) return glm::distance(at, goal);
  glm::vec3 prev(ag->npos[0], ag->npos[1], ag->npos[2]);
  float d = 0;
  // Sums the legs through the known corners: from (0, 0, 0) by (3, 0, 0) to (3, 0, 4) is 3 + 4 =
  // 7, not the straight 5.
  for (int i = 0; i < ag->ncorners; ++i) {
    glm::vec3 c(ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 1], ag->cornerVerts[i * 3 + 2]);
    d += glm::distance(prev, c);
    prev = c;
  }
  // Only the next few corners are known; beyond them, the straight line.
  if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) d += glm::distance(prev, goal);
  return d;
}

void NavAgent::Stop() {
  stopped_ = true;
  if (index_ >= 0 && moving_) navigation_->crowd().resetMoveTarget(index_);
  moving_ = false;
}

void NavAgent::Resume() {
  if (!stopped_) return;
  stopped_ = false;
  RequestMove();
}

bool NavAgent::Warp(const glm::vec3& p) {
  if (!navigation_ || !navigation_->hasMesh()) return false;
  auto at = navigation_->Nearest(p);
  if (!at) return false;
  // The old crowd entry is removed before joining again at the new position, so the agent never
  // holds two.
  if (index_ >= 0) navigation_->crowd().removeAgent(index_);
  index_ = -1;
  object().SetWorldPosition(*at);
  navigation_->Join(*this);
  return index_ >= 0;
}

glm::vec3 NavAgent::velocity() const {
  if (index_ < 0) return glm::vec3(0);
  const float* v = navigation_->crowd().getAgent(index_)->vel;
  return {v[0], v[1], v[2]};
}

CURBSIDE_CLASS(NavAgent, c.op("Stop", &NavAgent::Stop).op("Resume", &NavAgent::Resume););

}  // namespace eng
