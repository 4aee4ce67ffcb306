#pragma once
#include "engine/core/Behaviour.h"

class Gameplay;

// The story's side of the player character: reports its death to the level,
// picks up items (a win 1 s later) and plays level 1's meeting with "Tony"
// and the cut-scene that brings the enemies on, while Tony steps aside to
// "TonyAside".
class Player : public eng::Behaviour {
 public:
  eng::ObjectRef enemy;  // the enemy group, level 1 only
  eng::Ref<Gameplay> gameplay;
  bool playerIsAlive = true;

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(eng::Object& other) override;

  void TonyOk();
  void CutSceneOff();
  void Win();
  void Lose();

 private:
  eng::Routine ShowOkLater(eng::ObjectRef panel);
  eng::Routine CutScene();
};
