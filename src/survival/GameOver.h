#pragma once
#include "engine/core/Behaviour.h"

// The game-over scene: back to the menu, or revive by a rewarded video.
class GameOver : public eng::Behaviour {
 public:
  void Start() override;
  void sure();
  void fuhuo();
};
