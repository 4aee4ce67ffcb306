#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace eng {

class Fighter;

// The player's hands on a Fighter: W A S D and an on-screen TouchStick walk
// it relative to the camera's view; J punches, K kicks, L (held) blocks,
// space jumps, U rolls the way it walks (backwards when it stands), R or
// shift (held) runs, Q (held) aims. The on-screen buttons call Punch, Kick,
// Jump and Roll, hold Block (1 while pressed, 0 when let go) and switch Run
// and Aim on and off. Aiming locks on to the nearest opposing fighter within
// `aimRange` and keeps the character turned to him until he falls or gets
// away (then the next nearest; with none, it faces the way the camera
// looks).
class ThirdPersonController : public Behaviour {
 public:
  ObjectRef camera;  // whose view "forward" follows
  ObjectRef stick;   // a TouchStick, optional
  float aimRange = 12;
  // The on-screen block, run and aim buttons, optional: their Image takes
  // `onColor` while on.
  ObjectRef blockButton, runButton, aimButton;
  // Optional: shown `markerHeight` metres over the fighter aimed at while
  // aiming, hidden otherwise, so the player sees whom the lock holds.
  ObjectRef lockMarker;
  float markerHeight = 2.5f;
  Color onColor{0.95f, 0.66f, 0.24f, 0.9f};

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  void Punch();
  void Kick();
  void Jump();
  void Roll();
  void Block(int on) { blockHeld_ = on != 0; }
  void Run() { runSwitch_ = !runSwitch_; }
  void Aim() { aimSwitch_ = !aimSwitch_; }

  bool aiming() const { return aiming_; }
  // The fighter aimed at: the locked one while aiming, else the nearest in range.
  Fighter* aimTarget() const;

 private:
  Fighter* fighter() const;
  Fighter* NearestInRange() const;
  bool InRange(const Fighter& f) const;
  void ShowSwitches();
  void ShowLock();
  Color offColor_[3]{};
  glm::vec3 wish_{0};  // this frame's walk, in world axes
  Ref<Fighter> locked_;
  bool blockHeld_ = false, runSwitch_ = false, aimSwitch_ = false, aiming_ = false;
};

}  // namespace eng
