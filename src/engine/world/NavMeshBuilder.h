#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

class dtNavMesh;

namespace eng {

// How the walkable surface is sampled and which agents it is made for.
struct NavMeshSettings {
  float cellSize = 0.5f;    // horizontal sample, metres: a 200 m block builds in about 0.1 s
  float cellHeight = 0.1f;  // vertical sample, metres: the mesh lies within half of it of the ground
  float agentHeight = 2.0f;
  float agentRadius = 0.5f;  // walls are kept this far from the walkable edge
  float agentClimb = 0.4f;   // steps up to this height are walkable
  float maxSlope = 45.0f;    // degrees
  bool operator==(const NavMeshSettings&) const = default;
};

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// Builds a Detour navigation mesh (one tile, with Recast) from solid boxes:
// their walkable tops, with the space around the others' sides cut away.
class NavMeshBuilder {
 public:
  void AddBox(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents);
  bool empty() const { return tris_.empty(); }
  // Null, with `error` set, when nothing is walkable or Recast fails.
  NavMeshPtr Build(const NavMeshSettings& s, std::string* error) const;
  // The same boxes added in the same order.
  bool operator==(const NavMeshBuilder&) const = default;

 private:
  std::vector<float> verts_;
  std::vector<int> tris_;
};

}  // namespace eng
