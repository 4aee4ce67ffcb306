#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace eng {

// Whether the world box [lo, hi] lies wholly outside the view of `viewProj`:
// all its corners beyond one side of the view volume (left, right, below,
// above, before the near plane or past the far one). Such a mesh would draw
// no pixel, and a software rasteriser still pays for its triangles.
bool OutOfView(const glm::mat4& viewProj, glm::vec3 lo, glm::vec3 hi);

}  // namespace eng
