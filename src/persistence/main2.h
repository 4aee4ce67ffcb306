#pragma once
#include "engine/core/Behaviour.h"

// The slot list of the menu: one entry per slot, each with a filled face
// (child 0: the name text on it or below it, its child 1 the dead mark) and
// an empty face (child 1). Filled slots are switched over when the list is
// first shown.
class main2 : public eng::Behaviour {
 public:
  eng::ObjectRef dataobj1, dataobj2, dataobj3;

  void Fields(eng::FieldVisitor& v) override {
    v("dataobj1", dataobj1);
    v("dataobj2", dataobj2);
    v("dataobj3", dataobj3);
  }
  void Start() override { showdata(); }
  void showdata();
};
