#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

class Fighter;

// A camera that follows a character from behind and above, looking at its
// chest. The left and right arrow keys, or dragging on the screen where no
// control is, swing it round (faster or slower by the percentage stored
// under `sensitivityPref`, when one is named). While the character's
// ThirdPersonController aims at nothing it comes in closer over the right
// shoulder and swings round to look the way the character faces.
//
// In a fight (opposing fighters within `fightRange`) it frames the
// character with his nearest `framed` attackers: it looks at a point
// between them, stands back far and high enough for all of them to show,
// swings round behind the character towards the enemy he locks on to, and
// swings aside (and rises, if that helps) whenever another character
// stands between it and him. It stands still while the clock does. Put a
// CameraClearance on the drawn view below it: walls then never come between,
// and whoever still stands in the way while it swings is drawn see-through.
class ThirdPersonCamera : public Behaviour {
 public:
  ObjectRef target;
  float distance = 6.5f, height = 3.2f, lookHeight = 1.3f;
  float aimDistance = 4.5f, shoulder = 0.8f;
  float yaw = 0;             // degrees: the way the camera looks, about +y (0 = +z)
  float orbitSpeed = 100;    // degrees a second for the arrow keys
  float dragDegrees = 0.3f;  // per pixel of a drag
  float follow = 10;         // how quickly it catches up (per second)
  std::string sensitivityPref;  // a device setting (DeviceSettings): percent of the swing speed
  float fightRange = 9;         // opponents this near make a fight
  int framed = 3;               // attackers kept in view with the character
  float fightDistance = 7.5f, fightHeight = 4.6f;
  float swingSpeed = 200;  // degrees a second it swings aside or towards a locked enemy
  // Written each frame: no character stands between the view and the
  // target's chest (1), or one does (0).
  bool clearView = true;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  // The opposing fighters it frames with the target now, nearest first.
  std::vector<Fighter*> Framed() const;
  // True when no character other than the target stands on the line from
  // `eye` to the target's chest.
  bool ClearFrom(const glm::vec3& eye) const;

 private:
  struct Framing {
    glm::vec3 pivot;  // looked at
    float back, up;   // how far behind and above the pivot the eye stands
  };
  Framing Frame();
  glm::vec3 Eye(const Framing& f, float yawDegrees, float lift) const;
  void AvoidAndLock(Fighter* locked, float dt);
  void Follow(float blend);
  float fightBlend_ = 0;  // 0 = ordinary follow, 1 = fight framing
  float lift_ = 0;        // metres risen to see over someone in the way
};

}  // namespace eng
