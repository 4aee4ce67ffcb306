#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace eng {

struct MeshVertex {
  glm::vec3 position, normal;
};

// A triangle list, counter-clockwise seen from outside, with one normal per
// face (the flat-shaded, low-poly look of the city).
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;
};

// The built-in meshes, centred on the origin: "box" (1 x 1 x 1), "plane"
// (1 x 1 in x-z, facing +y), "cylinder" (diameter 1, height 1), "sphere"
// (diameter 1), "capsule" (diameter 1, height 2, standing on y).
// False for any other name.
bool BuildMesh(std::string_view name, MeshData* out);
inline constexpr std::string_view kMeshNames[] = {"box", "plane", "cylinder", "sphere", "capsule"};

}  // namespace eng
