#pragma once
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/Behaviour.h"

namespace eng {

class Navigation;

// An agent of the navigation crowd: walks its object over the navigation
// mesh to a destination, steering around walls and other agents, and turns
// it to face the way it walks.
class NavAgent : public Behaviour {
 public:
  float speed = 3.5f;  // metres per second
  float acceleration = 8;
  float radius = 0.5f;
  float height = 2;
  bool updateRotation = true;
  // Coarser velocity sampling, and none while nobody is near: for the many
  // passers-by of a street, where a few hundred agents must stay cheap.
  bool lightAvoidance = false;

  void Fields(FieldVisitor& v) override {
    v("speed", speed);
    v("acceleration", acceleration);
    v("radius", radius);
    v("height", height);
    v("updateRotation", updateRotation);
    v("lightAvoidance", lightAvoidance);
  }
  void Awake() override;
  void OnDestroy() override;

  // Heads for the mesh point closest to `target`; false when there is no mesh
  // point near it (the agent keeps its previous destination). While the mesh
  // is not built yet the destination is kept and taken up once it is.
  bool SetDestination(const glm::vec3& target);
  const std::optional<glm::vec3>& destination() const { return destination_; }
  // Along the path to the destination; the straight-line distance until the
  // path is known, 0 without a destination.
  float remainingDistance() const;
  bool isStopped() const { return stopped_; }
  void Stop();
  void Resume();
  // Moves the agent to the mesh point closest to `p` at once, keeping its destination.
  bool Warp(const glm::vec3& p);
  glm::vec3 velocity() const;
  bool onMesh() const { return index_ >= 0; }

 private:
  friend class Navigation;
  void RequestMove();
  Navigation* navigation_ = nullptr;
  int index_ = -1;  // in the crowd
  std::optional<glm::vec3> destination_;  // as asked
  std::optional<glm::vec3> target_;       // its mesh point, once known
  bool stopped_ = false;
  bool moving_ = false;  // the crowd has the destination
  float appliedSpeed_ = -1, appliedAcceleration_ = -1;
};

}  // namespace eng
