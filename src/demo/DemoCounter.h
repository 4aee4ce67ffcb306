#pragma once
#include "engine/core/Behaviour.h"

// The demo scene's one piece of logic: a counter shown in a text, raised by
// the demo buttons (and by the driver's `send`).
class DemoCounter : public eng::Behaviour {
 public:
  int count = 0;
  eng::ObjectRef label;
  void Fields(eng::FieldVisitor& v) override {
    v("count", count);
    v("label", label);
  }
  void Start() override { Show(); }
  void Add(int amount);

 private:
  void Show();
};
