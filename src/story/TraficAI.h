#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {
class CharacterMover;
}

// Background traffic: walks its character mover round a closed loop of
// waypoints (the children of `Points`, in order) without stopping, turning
// smoothly toward the current one and taking the next once within 2 units.
// A group with no waypoints leaves the walker standing.
class TraficAI : public eng::Behaviour {
 public:
  std::vector<eng::ObjectRef> tyer;  // wheel parts that Rotate_Tyer spins
  eng::ObjectRef Points;
  std::vector<eng::ObjectRef> wayPoints;  // filled at creation from Points
  int gravity = 10;
  int rotationSpeed = 0;
  float speed = 0;
  glm::vec3 des{0};
  eng::ObjectRef destination;
  bool canIMove = false;
  int index = 0;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void Rotate_Tyer();

 private:
  void Step(eng::Object& target);
  eng::CharacterMover* cc = nullptr;  // on the walker's own object, found at set-up
};
