#pragma once
#include <DetourNavMesh.h>

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/world/NavMeshBuilder.h"

class dtCrowd;
class dtNavMeshQuery;

namespace eng {

class Collider;
class NavAgent;

// The navigation mesh of the scene and the crowd of agents walking on it
// (Recast/Detour/DetourCrowd). The mesh is built from the shown scenery
// colliders (solid ones on objects with no body, mover or agent) before the
// first step after they are created or destroyed, so once per scene load;
// hiding scenery does not rebuild it. Each frame, after the behaviours'
// steps, the crowd moves and the agents' objects follow it. The mesh may be
// built ahead (Prebuild, on the thread that loaded the scene); the step
// that needs it takes that one when the scenery is still the same.
class Navigation : public System {
 public:
  static constexpr int kMaxAgents = 256;
  static constexpr float kMaxAgentRadius = 2;

  Navigation();
  ~Navigation() override;
  void AfterUpdate(Engine& engine, float dt) override;
  void ObjectHidden(Engine& engine, Object& o) override;
  void ObjectPlaced(Engine& engine, Object& o) override;

  NavMeshSettings settings;
  void Add(NavAgent& a);
  void Remove(NavAgent& a);
  static bool IsScenery(const Collider& c);
  void SceneryChanged(const Collider& c);
  // Builds the mesh from the scene now; false, with a log line, when none.
  bool Rebuild(Engine& engine);
  // Builds the mesh from the scene as it stands, for the next Rebuild.
  void Prebuild(Engine& engine);
  bool hasMesh() const { return mesh_ != nullptr; }
  // The closest point of the mesh within a few metres of `p`.
  std::optional<glm::vec3> Nearest(const glm::vec3& p, dtPolyRef* ref = nullptr) const;
  dtCrowd& crowd() { return *crowd_; }
  // Puts an agent on the mesh at the point closest to its object.
  void Join(NavAgent& a);

 private:
  NavMeshBuilder Scenery(Engine& engine) const;  // the shown scenery's boxes
  NavMeshPtr mesh_;
  struct Ahead {
    NavMeshBuilder from;
    NavMeshSettings settings;
    NavMeshPtr mesh;
    std::string error;
  };
  std::unique_ptr<Ahead> ahead_;  // built by Prebuild, until the next Rebuild
  std::unique_ptr<dtNavMeshQuery> query_;
  std::unique_ptr<dtCrowd> crowd_;
  std::vector<NavAgent*> agents_;  // registration order
  bool dirty_ = true;
  unsigned step_ = 0;  // crowd steps taken, for the agents' turns
};

}  // namespace eng
