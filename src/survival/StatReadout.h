#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// Shows one of the city's stats as a number in the Text beside it, every
// frame: stat is "hp", "hungry", "water" or "money". A change makes the
// number swell for a moment, so a gain or a loss catches the eye.
class StatReadout : public eng::Behaviour {
 public:
  static constexpr float kPulse = 0.3f;  // seconds of the swell
  std::string stat = "money";
  void Fields(eng::FieldVisitor& v) override { v("stat", stat); }
  void Update() override;

 private:
  int shown_ = -1;
  float pulse_ = 0;  // seconds of the swell left
};
