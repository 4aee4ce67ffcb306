#pragma once
#include "engine/core/Behaviour.h"

// The flying-coins effect: three coins play "getmoney" 0.3 s apart, and the
// whole effect is removed 1.2 s after the first.
class moneyfly : public eng::Behaviour {
 public:
  eng::ObjectRef fly1, fly2, fly3;

  void Fields(eng::FieldVisitor& v) override {
    v("fly1", fly1);
    v("fly2", fly2);
    v("fly3", fly3);
  }
  void Start() override { StartRoutine(Fly()); }
  void Des();

 private:
  eng::Routine Fly();
  void Play(const eng::ObjectRef& coin);
};
