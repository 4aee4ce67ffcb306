#pragma once
#include "engine/core/Behaviour.h"

// A stand-alone watcher of the player character "3rdPersonController": its
// death loses the level 2 s later.
class PlayerDeath : public eng::Behaviour {
 public:
  bool playerIsAlive = true;
  eng::ObjectRef player;

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  void Lose();
};
