#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

class btCollisionShape;

namespace eng {

// A collision shape on an object: "box" (edges `size`), "sphere" (`radius`)
// or "capsule" (`radius`, total `height`, upright), offset by `center` in the
// object's frame and scaled by its world scale when it enters the world. On
// its own it is static scenery, which also shapes the navigation mesh; with a
// Rigidbody on the same object it is that body's shape; a trigger only
// reports contacts with bodies and character movers.
class Collider : public Behaviour {
 public:
  std::string shape = "box";
  glm::vec3 size{1};
  float radius = 0.5f;
  float height = 2;
  glm::vec3 center{0};
  bool isTrigger = false;

  void Fields(FieldVisitor& v) override {
    v("shape", shape);
    v("size", size);
    v("radius", radius);
    v("height", height);
    v("center", center);
    v("isTrigger", isTrigger);
  }
  void Awake() override;
  void OnDestroy() override;

  // A new Bullet shape for the current fields and scale; null, with a log
  // line, for an unknown shape name.
  std::unique_ptr<btCollisionShape> MakeShape() const;
  // Half extents of the shape's box in the object's frame, scaled.
  glm::vec3 HalfExtents() const;
  // `center`, scaled.
  glm::vec3 Offset() const;
};

}  // namespace eng
