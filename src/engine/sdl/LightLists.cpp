/*
 * Picks the point lights whose range touches a box, and halves planes until a piece is no longer
 * worth cutting. CutForLights starts the recursion in Cut, which takes a piece's bounds from
 * WorldBox, asks WorthCutting about it, and either splits it or stores it with its list from
 * LightsReaching. BoxFaces turns a box into six planes that can be cut the same way.
 */
#include "engine/sdl/LightLists.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

glm::vec4 LightsReaching(const std::vector<PointLightSpot>& lights, glm::vec3 lo, glm::vec3 hi, int* reach) {
  struct Near {
    float distance;
    int index;
  };
  Near near[kLightsPerInstance];
  int count = 0, all = 0;
  for (int i = 0; i < int(lights.size()); ++i) {
    const PointLightSpot& l = lights[size_t(i)];
    // Distance to the nearest point of the box, 0 for a light inside it.
    float d = glm::length(l.position - glm::clamp(l.position, lo, hi));
    if (d >= l.range) continue;
    ++all;
    // Kept sorted, nearest first; when full, the farthest drops out.
    int at = count < kLightsPerInstance ? count++ : kLightsPerInstance;
    // With four kept, `at` starts one past the end, so the bounds check skips that write and the
    // old last entry is overwritten. Equal distances keep list order.
    while (at > 0 && near[at - 1].distance > d) {
      if (at < kLightsPerInstance) near[at] = near[at - 1];
      --at;
    }
    if (at < kLightsPerInstance) near[at] = {d, i};
  }
  if (reach) *reach = all;
  glm::vec4 out(-1);
  for (int i = 0; i < count; ++i) out[i] = float(near[i].index);
  return out;
}

void WorldBox(const glm::mat4& model, glm::vec3 half, glm::vec3* lo, glm::vec3* hi) {
  glm::vec3 centre(model[3]);
  glm::vec3 extent(0);
  // Absolute values add up each axis's share whatever its sign, so the box still encloses a
  // rotated mesh.
  for (int axis = 0; axis < 3; ++axis) extent += glm::abs(glm::vec3(model[axis])) * half[axis];
  *lo = centre - extent;
  *hi = centre + extent;
}

namespace {

constexpr glm::vec3 kPlaneHalf{0.5f, 0, 0.5f};
constexpr int kMaxDepth = 16;  // deep enough to take a long street down to tiles

float Longest(const glm::mat4& model, glm::vec3 half) {
  float longest = 0;
  for (int a = 0; a < 3; ++a) longest = std::max(longest, glm::length(glm::vec3(model[a])) * half[a] * 2);
  return longest;
}

void Cut(const glm::mat4& model, const std::vector<PointLightSpot>& lights, float tile, float overlap, int depth,
         std::vector<LitPiece>* out) {
  glm::vec3 lo, hi;
  WorldBox(model, kPlaneHalf, &lo, &hi);
  // The depth limit is needed: where more than four lights cover one spot, WorthCutting stays true
  // however small the piece gets.
  if (depth >= kMaxDepth || !WorthCutting(model, kPlaneHalf, lights, tile)) {
    out->push_back({model, LightsReaching(lights, lo, hi)});
    return;
  }
  float x = glm::length(glm::vec3(model[0])), z = glm::length(glm::vec3(model[2]));
  int axis = x >= z ? 0 : 2;
  float length = std::max(x, z);
  // In the plane's own units: one half from its edge to just past the
  // middle, the other from just before the middle to the other edge.
  float e = length > 0 ? overlap / length : 0;
  // For length 10 and overlap 0.01, e is 0.001: a half has size 0.501 and centre 0.2495, so it
  // spans -0.001 to 0.5.
  glm::vec3 shift(0), size(1);
  size[axis] = 0.5f + e;
  for (float side : {-1.0f, 1.0f}) {
    shift[axis] = side * (0.25f - e / 2);
    Cut(glm::scale(glm::translate(model, shift), size), lights, tile, overlap, depth + 1, out);
  }
}

}  // namespace

bool WorthCutting(const glm::mat4& model, glm::vec3 half, const std::vector<PointLightSpot>& lights, float tile) {
  glm::vec3 lo, hi;
  WorldBox(model, half, &lo, &hi);
  int reach = 0;
  LightsReaching(lights, lo, hi, &reach);
  return reach > kLightsPerInstance || (reach > 0 && Longest(model, half) > tile);
}

void CutForLights(const glm::mat4& model, const std::vector<PointLightSpot>& lights, float tile, float overlap,
                  std::vector<LitPiece>* out) {
  Cut(model, lights, tile, overlap, 0, out);
}

std::array<glm::mat4, 6> BoxFaces(const glm::mat4& model) {
  // The plane faces +y; each face turns it outward and moves it half a unit out.
  auto face = [&](glm::vec3 out, float degrees, glm::vec3 axis) {
    // Moving before turning keeps `out` in the box's own axes.
    glm::mat4 m = glm::translate(model, out * 0.5f);
    return degrees != 0 ? glm::rotate(m, glm::radians(degrees), axis) : m;
  };
  return {face({0, 1, 0}, 0, {1, 0, 0}),   face({0, -1, 0}, 180, {1, 0, 0}), face({1, 0, 0}, -90, {0, 0, 1}),
          face({-1, 0, 0}, 90, {0, 0, 1}), face({0, 0, 1}, 90, {1, 0, 0}),   face({0, 0, -1}, -90, {1, 0, 0})};
}

}  // namespace eng
