#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The lock-picking panel: a pointer slides back and forth along a bar
// (turning at local x -810 and 810); a press of the lock control with the
// pointer inside 190..470 picks the lock, any other press fails: the
// failure sign shows and the panel goes 1 s later.
class unlocking : public eng::Behaviour {
 public:
  eng::ObjectRef son;   // the sliding pointer
  eng::ObjectRef lost;  // the failure sign
  bool moveToLeft = true;
  float speed = 500;  // world units a second
  // What the lock is on: told "unlocked" at a successful pick; none: the
  // pick is only logged. A failed pick lets go of it.
  eng::ObjectRef opener;

  void Fields(eng::FieldVisitor& v) override;
  void Update() override { Move(); }

  void Move();
  void clicklock();
  void del();
};
