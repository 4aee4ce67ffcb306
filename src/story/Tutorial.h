#pragma once
#include "engine/core/Behaviour.h"

// The tutorial's chain of five dialogues (punch, jump, block, aim, run),
// children 1 to 5 of "Canvas". Walking into "TutorialPoint" opens the
// first; each freezes the game until its OK, and 3 s of play after an OK
// the next one opens. It sits on the player character.
class Tutorial : public eng::Behaviour {
 public:
  eng::ObjectRef canvas;  // the object named "Canvas"; child 0 is left alone

  void Fields(eng::FieldVisitor& v) override { v("canvas", canvas); }
  void Start() override;
  void OnTriggerEnter(eng::Object& other) override;

  void PunchOk();
  void JumpOk();
  void BlockOk();
  void AimOk();
  void RunOk();

 private:
  // Hides dialogue `child` and lets the game run; false when it was not open.
  bool Close(size_t child);
  void Open(size_t child);
  // Jump, block, aim and run: 3 s of play, then the dialogue at `child`.
  eng::Routine NextDialogue(size_t child);
};
