#pragma once
#include <cstdint>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"

namespace eng {

// An object's local pose as it stood, to tell later whether it has moved.
struct LocalPose {
  glm::vec3 position;
  glm::quat rotation;
  glm::vec3 scale;

  static LocalPose Of(const Object& o) { return {o.localPosition, o.localRotation, o.localScale}; }

  // Bit for bit, so that a pose is never taken for another that merely
  // compares equal (0 and -0). By 8- and 4-byte words, as an optimising
  // compiler expands a memcmp of a known size: this runs for every still
  // object each step, and some C libraries' own memcmp goes byte by byte.
  bool Same(const Object& o) const {
    return SameBits(position, o.localPosition) && SameBits(rotation, o.localRotation) && SameBits(scale, o.localScale);
  }

 private:
  template <class V>
  static bool SameBits(const V& a, const V& b) {
    static_assert(sizeof(V) == 12 || sizeof(V) == 16);  // a vec3 or a quat
    const char* p = reinterpret_cast<const char*>(&a);
    const char* q = reinterpret_cast<const char*>(&b);
    std::uint64_t x, y, diff = 0;
    std::memcpy(&x, p, 8);
    std::memcpy(&y, q, 8);
    diff |= x ^ y;
    if constexpr (sizeof(V) == 16) {
      std::memcpy(&x, p + 8, 8);
      std::memcpy(&y, q + 8, 8);
      diff |= x ^ y;
    } else {
      std::uint32_t u, v;
      std::memcpy(&u, p + 8, 4);
      std::memcpy(&v, q + 8, 4);
      diff |= u ^ v;
    }
    return diff == 0;
  }
};

}  // namespace eng
