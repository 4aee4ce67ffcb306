#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

class btCollisionObject;
class btConvexShape;

namespace eng {

// Moves an upright capsule by a displacement, sliding along what it hits
// (walls, slopes, other movers and bodies) instead of passing through. The
// capsule (`radius`, total `height`, offset `center`) is also solid for
// bodies and is seen by triggers.
class CharacterMover : public Behaviour {
 public:
  float radius = 0.5f;
  float height = 2;
  glm::vec3 center{0};
  float slopeLimit = 45;  // degrees: steeper surfaces are walls, not ground

  void Fields(FieldVisitor& v) override {
    v("radius", radius);
    v("height", height);
    v("center", center);
    v("slopeLimit", slopeLimit);
  }
  void Awake() override;
  void OnDestroy() override;

  // Moves the object by `displacement` (world units), stopping at and
  // sliding along obstacles. Without a physics world it moves freely.
  void Move(const glm::vec3& displacement);
  // The last Move touched ground: a surface below no steeper than slopeLimit.
  bool isGrounded() const { return grounded_; }

 private:
  friend class PhysicsWorld;
  bool grounded_ = false;
  class PhysicsWorld* world_ = nullptr;  // set, with the capsule, while in the world
  btConvexShape* shape_ = nullptr;
  btCollisionObject* body_ = nullptr;
};

}  // namespace eng
