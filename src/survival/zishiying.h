#pragma once
#include "engine/core/Behaviour.h"

// A panel that takes half the screen width: its rectangle's size offset
// becomes (screen width / 2, 0) at set-up, the pixels turned into canvas units.
class zishiying : public eng::Behaviour {
 public:
  int width = 0, height = 0;  // the screen in pixels, as last read

  void Fields(eng::FieldVisitor& v) override {
    v("width", width);
    v("height", height);
  }
  void Start() override;
  void GetScreenWH();
};
