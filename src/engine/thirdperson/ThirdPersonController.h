#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

class Fighter;

// The player's hands on a Fighter: W A S D and an on-screen TouchStick walk
// it relative to the camera's view; J punches, K kicks, L (held) blocks,
// space jumps, R or shift (held) runs, Q (held) aims. The on-screen buttons
// call Punch, Kick and Jump, hold Block (1 while pressed, 0 when let go) and
// switch Run and Aim on and off. Aiming
// turns the character to the nearest opposing fighter within `aimRange`
// (else the way the camera looks), and the camera closes in over the shoulder.
class ThirdPersonController : public Behaviour {
 public:
  ObjectRef camera;  // whose view "forward" follows
  ObjectRef stick;   // a TouchStick, optional
  float aimRange = 12;
  // The on-screen block, run and aim buttons, optional: their Image takes
  // `onColor` while on.
  ObjectRef blockButton, runButton, aimButton;
  Color onColor{0.95f, 0.66f, 0.24f, 0.9f};

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  void Punch();
  void Kick();
  void Jump();
  void Block(int on) { blockHeld_ = on != 0; }
  void Run() { runSwitch_ = !runSwitch_; }
  void Aim() { aimSwitch_ = !aimSwitch_; }

  bool aiming() const { return aiming_; }
  Fighter* aimTarget() const;

 private:
  Fighter* fighter() const;
  void ShowSwitches();
  Color offColor_[3]{};
  bool blockHeld_ = false, runSwitch_ = false, aimSwitch_ = false, aiming_ = false;
};

}  // namespace eng
