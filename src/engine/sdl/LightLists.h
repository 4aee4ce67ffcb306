#pragma once
#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace eng {

// What the scene's point lights reach, so that each pixel is lit only by the
// few lights near its surface: a street lamp's pool reaches a handful of
// boxes, and the rest of the street needs no work for it.
struct PointLightSpot {
  glm::vec3 position;
  float range;
};

inline constexpr int kLightsPerInstance = 4;

// Up to kLightsPerInstance indices of the lights whose range reaches the
// world box [lo, hi], the nearest first; -1 in the unused places. `reach`,
// when given, is set to how many reach it in all.
glm::vec4 LightsReaching(const std::vector<PointLightSpot>& lights, glm::vec3 lo, glm::vec3 hi, int* reach = nullptr);

// The world box of a mesh of half size `half` (in its own units) placed by `model`.
void WorldBox(const glm::mat4& model, glm::vec3 half, glm::vec3* lo, glm::vec3* hi);

// Whether a mesh placed by `model` is worth cutting into lit pieces: more
// lights reach it than an instance carries, or some do and it is longer
// than `tile` (most of it then lies beyond their reach).
bool WorthCutting(const glm::mat4& model, glm::vec3 half, const std::vector<PointLightSpot>& lights, float tile);

// A plane (the unit square of the plane mesh placed by `model`) cut into
// pieces, each with the lights that reach it: halved along its longer side
// while it is worth cutting. Neighbours overlap by `overlap` world units
// so that no crack opens between them; the outer edges stay where they were.
struct LitPiece {
  glm::mat4 model;
  glm::vec4 lights;
};
void CutForLights(const glm::mat4& model, const std::vector<PointLightSpot>& lights, float tile, float overlap,
                  std::vector<LitPiece>* out);

// The six faces of the unit box placed by `model`, each as the plane mesh
// placed on it, facing out.
std::array<glm::mat4, 6> BoxFaces(const glm::mat4& model);

}  // namespace eng
