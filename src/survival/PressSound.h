#pragma once
#include "engine/core/Behaviour.h"

// Plays the AudioSource on its object whenever a shown button goes down
// under the finger, so every press is heard; a source of its own, apart
// from the sound player's.
class PressSound : public eng::Behaviour {
 public:
  void Start() override;
  void Update() override;

 private:
  unsigned seen_ = 0;  // button presses heard so far
};
