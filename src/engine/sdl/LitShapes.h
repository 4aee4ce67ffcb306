#pragma once
#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sdl/LightLists.h"

namespace eng {

// What each mesh of the scene goes out as: itself with the point lights
// that reach it, or, for a solid box or plane that lamps reach and that is
// large, plane pieces of its faces cut where the lamps reach them (so that
// light worked out at the corners shows a lamp's pool as it would lit a
// pixel at a time). Kept from frame to frame for each mesh while its world
// matrix, its kind and the lamps stay the same: the still scenery is cut once.
class LitShapes {
 public:
  struct Shape {
    glm::mat4 model;
    glm::mat3 normal;  // of the model, for the light
    glm::vec4 lights;  // the point lights that reach it (indices, -1 for none)
    glm::vec3 lo, hi;  // its world box
  };

  struct Shapes {
    std::string mesh;  // what they are drawn with
    std::vector<Shape> list;
  };

  // Starts a frame lit by these lamps.
  void Begin(const std::vector<PointLightSpot>& lamps);
  // The shapes of the mesh `key` of kind `mesh` ("box", "plane", ...)
  // placed by `world`. Valid until the next call.
  const Shapes& Of(const void* key, const std::string& mesh, const glm::mat4& world, bool solid);
  // Ends the frame: meshes not asked for in it are forgotten.
  void End();

  // Half size in a mesh's own units, per axis (the plane is flat).
  static glm::vec3 HalfSize(std::string_view mesh);

 private:
  struct Kept {
    glm::mat4 world;
    std::string mesh;
    bool solid = false;
    uint64_t lamps = 0;  // the lamps' version it was worked out for
    uint64_t frame = 0;  // the last frame that asked
    Shapes shapes;
  };
  void Work(Kept& k) const;

  std::vector<PointLightSpot> lamps_;
  uint64_t lampsVersion_ = 0, frame_ = 0;
  std::unordered_map<const void*, Kept> kept_;
};

}  // namespace eng
