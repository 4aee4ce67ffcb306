#include "engine/sdl/ViewVolume.h"

#include <glm/vec4.hpp>

namespace eng {

bool OutOfView(const glm::mat4& viewProj, glm::vec3 lo, glm::vec3 hi) {
  // One bit a side of the volume that every corner so far lies beyond.
  unsigned beyondAll = 0x3f;
  for (int i = 0; i < 8; ++i) {
    glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    glm::vec4 c = viewProj * glm::vec4(corner, 1);
    unsigned beyond = (c.x < -c.w) | (c.x > c.w) << 1 | (c.y < -c.w) << 2 | (c.y > c.w) << 3 | (c.z < -c.w) << 4 |
                      (c.z > c.w) << 5;
    beyondAll &= beyond;
    if (!beyondAll) return false;
  }
  return true;
}

}  // namespace eng
