#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/world/LocalPose.h"

namespace eng {

// An object's world position and rotation, worked out again only when a
// local pose on its way up to the scene root differs from the last time.
// The same local poses give the same numbers, so the answer is exactly what
// Object::WorldPosition and WorldRotation give; scenery that stands still
// costs a comparison a step instead of a chain of matrices.
class PoseCache {
 public:
  struct Pose {
    glm::vec3 position;
    glm::quat rotation;
  };
  const Pose& Of(const Object& o);

 private:
  bool Same(const Object& o) const;
  std::vector<LocalPose> chain_;  // the object's own local pose first, then its parent's, ...
  Pose pose_{};
  bool valid_ = false;
};

}  // namespace eng
