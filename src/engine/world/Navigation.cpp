/*
 * Turns the shown scenery into a walkable mesh and moves a crowd of agents over it. AfterUpdate
 * drives the work: it rebuilds a stale mesh, joins shown agents that have no place in the crowd,
 * steps the crowd, then copies positions and headings back to the objects. An agent's index_ is
 * its slot in the crowd, and a negative one means it has none. Whatever clears index_ while the
 * agent stays registered therefore leads to a fresh Join on a later frame.
 */
#include "engine/world/Navigation.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/world/CharacterMover.h"
#include "engine/world/Collider.h"
#include "engine/world/NavAgent.h"
#include "engine/world/Rigidbody.h"

namespace eng {

namespace {

constexpr float kSearch[3] = {2, 4, 2};  // half extents of the search for the closest mesh point

// Obstacle-avoidance settings of the crowd: the library's default (its
// finest sampling) for most agents, and for light avoidance one ring of
// five directions refined twice, about a sixth of the samples.
constexpr int kFullAvoidance = 0, kLightAvoidance = 1;
dtObstacleAvoidanceParams LightAvoidanceParams(const dtObstacleAvoidanceParams& full) {
  dtObstacleAvoidanceParams p = full;
  p.adaptiveDivs = 5;
  p.adaptiveRings = 1;
  p.adaptiveDepth = 2;
  return p;
}

// Obstacle avoidance is left out because it is switched per agent, and for light agents again on
// each frame.
constexpr unsigned char kSteering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                                    DT_CROWD_SEPARATION;

}  // namespace

Navigation::Navigation() : query_(std::make_unique<dtNavMeshQuery>()), crowd_(std::make_unique<dtCrowd>()) {}
Navigation::~Navigation() = default;

void Navigation::Add(NavAgent& a) {
  a.navigation_ = this;
  agents_.push_back(&a);
}

void Navigation::Remove(NavAgent& a) {
  if (a.index_ >= 0) crowd_->removeAgent(a.index_);
  a.index_ = -1;
  a.navigation_ = nullptr;
  std::erase(agents_, &a);
}

// Things that move must stay out, or the mesh would keep a hole where they stood when it was
// built.
bool Navigation::IsScenery(const Collider& c) {
  const Object& o = c.object();
  return !c.isTrigger && !o.Get<Rigidbody>() && !o.Get<CharacterMover>() && !o.Get<NavAgent>();
}

void Navigation::SceneryChanged(const Collider& c) {
  if (IsScenery(c)) dirty_ = true;
}

bool Navigation::Rebuild(Engine& engine) {
  // Cleared even if the build fails, so a scene without a mesh is not tried again each frame, only
  // after scenery changes.
  dirty_ = false;
  // The crowd and the queries start afresh on the new mesh.
  crowd_ = std::make_unique<dtCrowd>();
  query_ = std::make_unique<dtNavMeshQuery>();
  // Slots of the old crowd mean nothing in the new one.
  for (NavAgent* a : agents_) a->index_ = -1;
  NavMeshBuilder builder = Scenery(engine);
  std::string error;
  // Boxes and settings must both match. A failed early build is taken over too, with its error,
  // rather than repeated.
  if (ahead_ && ahead_->from == builder && ahead_->settings == settings) {
    mesh_ = std::move(ahead_->mesh);
    error = ahead_->error;
  } else {
    mesh_ = builder.Build(settings, &error);
  }
  ahead_.reset();
  if (!mesh_) {
    engine.log().Warning("navigation mesh: " + error);
    return false;
  }
  query_->init(mesh_.get(), 2048);
  crowd_->init(kMaxAgents, kMaxAgentRadius, mesh_.get());
  // init fills every avoidance slot with the defaults, so the light settings can only be written
  // after it.
  dtObstacleAvoidanceParams light = LightAvoidanceParams(*crowd_->getObstacleAvoidanceParams(kFullAvoidance));
  crowd_->setObstacleAvoidanceParams(kLightAvoidance, &light);
  return true;
}

void Navigation::Prebuild(Engine& engine) {
  if (agents_.empty()) return;  // nobody would walk on it
  ahead_ = std::make_unique<Ahead>();
  ahead_->from = Scenery(engine);
  ahead_->settings = settings;
  ahead_->mesh = ahead_->from.Build(settings, &ahead_->error);
}

NavMeshBuilder Navigation::Scenery(Engine& engine) const {
  NavMeshBuilder builder;
  engine.ForEachObject([&](Object& o) {
    if (!o.shown()) return;
    for (auto& b : o.behaviours())
      if (auto* c = dynamic_cast<Collider*>(b.get()); c && IsScenery(*c)) {
        glm::quat q = o.WorldRotation();
        // The offset turns with the object: (0, 0, 1) on an object turned 90 degrees about y lands
        // at +x.
        builder.AddBox(o.WorldPosition() + q * c->Offset(), q, c->HalfExtents());
      }
  });
  return builder;
}

std::optional<glm::vec3> Navigation::Nearest(const glm::vec3& p, dtPolyRef* ref) const {
  if (!mesh_) return std::nullopt;
  dtQueryFilter filter;
  dtPolyRef found = 0;
  float out[3];
  // The search can succeed yet find no polygon, leaving the reference at 0, so both are checked.
  if (dtStatusFailed(query_->findNearestPoly(&p.x, kSearch, &filter, &found, out)) || !found) return std::nullopt;
  if (ref) *ref = found;
  return glm::vec3(out[0], out[1], out[2]);
}

// With no mesh in reach or a full crowd, index_ stays negative and AfterUpdate tries again next
// frame.
void Navigation::Join(NavAgent& a) {
  Object& o = a.object();
  auto at = Nearest(o.WorldPosition());
  if (!at) return;
  dtCrowdAgentParams p{};
  p.radius = std::min(a.radius, kMaxAgentRadius);
  p.height = a.height;
  p.maxAcceleration = a.acceleration;
  p.maxSpeed = a.speed;
  // A radius of 0.5 looks 6 units around, or 3 with light avoidance.
  p.collisionQueryRange = p.radius * (a.lightAvoidance ? 6 : 12);
  p.pathOptimizationRange = p.radius * 30;
  p.separationWeight = 2;
  p.updateFlags = kSteering | DT_CROWD_OBSTACLE_AVOIDANCE;
  p.obstacleAvoidanceType = a.lightAvoidance ? kLightAvoidance : kFullAvoidance;
  a.index_ = crowd_->addAgent(&at->x, &p);
  if (a.index_ < 0) {
    o.engine().log().Warning(o.Path() + ": NavAgent: the crowd is full");
    return;
  }
  a.appliedSpeed_ = a.speed;
  a.appliedAcceleration_ = a.acceleration;
  o.SetWorldPosition(*at);
  a.RequestMove();
}

void Navigation::AfterUpdate(Engine& engine, float dt) {
  if (agents_.empty()) return;
  if (dirty_) Rebuild(engine);
  if (!mesh_) return;
  for (size_t i = 0; i < agents_.size(); ++i) {
    NavAgent& a = *agents_[i];
    if (a.index_ < 0) {
      if (a.object().shown()) Join(a);
      continue;
    }
    if (a.speed != a.appliedSpeed_ || a.acceleration != a.appliedAcceleration_) {
      // Starts from the agent's current parameters so that the rest stay as Join set them.
      dtCrowdAgentParams p = crowd_->getAgent(a.index_)->params;
      p.maxSpeed = a.appliedSpeed_ = a.speed;
      p.maxAcceleration = a.appliedAcceleration_ = a.acceleration;
      crowd_->updateAgentParameters(a.index_, &p);
    }
    // A lightly avoiding agent with nobody near it (at the last step) only
    // follows its corridor, which keeps it clear of the walls; it looks for
    // a shorter way along its corridor every fourth step (the agents take
    // turns), and only minds others within six radii.
    if (a.lightAvoidance) {
      dtCrowdAgent* ag = crowd_->getEditableAgent(a.index_);
      unsigned char flags = kSteering | (ag->nneis > 0 ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
      // At step_ 5, of agents 0 to 3 only agent 3 keeps the flag, as 5 + 3 divides by 4.
      if ((step_ + i) % 4) flags &= static_cast<unsigned char>(~DT_CROWD_OPTIMIZE_VIS);
      ag->params.updateFlags = flags;
    }
  }
  // With time stopped, agents still join and take new speeds, but nobody moves.
  if (dt <= 0) return;
  ++step_;
  crowd_->update(dt, nullptr);
  for (NavAgent* a : agents_) {
    if (a->index_ < 0) continue;
    const dtCrowdAgent* ag = crowd_->getAgent(a->index_);
    Object& o = a->object();
    o.SetWorldPosition(glm::vec3(ag->npos[0], ag->npos[1], ag->npos[2]));
    float vx = ag->vel[0], vz = ag->vel[2];
    // Compares squared speed, so below 0.1 units a second the old facing stays instead of
    // following a jittery direction. Forward is +z: vx = 1, vz = 0 gives a quarter turn.
    if (a->updateRotation && vx * vx + vz * vz > 0.01f)
      o.SetWorldRotation(glm::angleAxis(std::atan2(vx, vz), glm::vec3(0, 1, 0)));
  }
}

// The agent stays in agents_, so it joins again once shown.
void Navigation::ObjectHidden(Engine&, Object& o) {
  for (NavAgent* a : agents_)
    if (&a->object() == &o && a->index_ >= 0) {
      crowd_->removeAgent(a->index_);
      a->index_ = -1;
    }
}

// The crowd keeps its own positions; without the warp its next step would overwrite the new place.
void Navigation::ObjectPlaced(Engine&, Object& o) {
  for (NavAgent* a : agents_)
    if (&a->object() == &o && a->index_ >= 0) a->Warp(o.WorldPosition());
}

}  // namespace eng
