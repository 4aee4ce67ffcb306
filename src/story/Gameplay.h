#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

// The level controller of the level scene: builds the level that
// GameManager names, shows its objective or plays its introduction, watches
// the enemy group and, once it is empty, plays the level's end and declares
// the win. The first outcome of a level, won or lost, rules: later wins,
// losses and pauses change nothing.
class Gameplay : public eng::Behaviour {
 public:
  static inline bool timer = false;  // the countdown runs; cleared at every set-up

  eng::ObjectRef PausePanel, LevelSucessPanel, LevelFailedPanel, ObjectivePanel;
  std::string environment;  // shared scenery prefab, when environmentInstantiate
  eng::ObjectRef enemies, ui, minimap, player, items, levelCamera;
  bool itemCollected = false;
  std::vector<std::string> levelToInstantiate;  // level n's content prefab at n - 1
  eng::ObjectRef levelInformationCanvas;        // level n's information canvas at child n - 1
  eng::ObjectRef playerPosition, objectiveText;
  bool environmentInstantiate = true;
  // Where the level content goes: first in the scene, so that a cut-scene
  // camera of the level draws before the player's camera.
  eng::ObjectRef levelRoot;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void Win();
  void Lose();
  void Pause();
  void Resume();
  void LevelSelection();
  void Menu();
  void ObjectivePanelOkBtn();
  void InformationPanelOkBtn();
  void ObjectiveText();

  bool decided() const { return decided_; }
  // The level's objective, "" outside 1 to 10.
  static std::string Objective(const eng::StringTable& table, int level);

 private:
  int Level() const;
  void ScreenGui(bool on);
  void CutSceneCamera(bool on);
  void InformationPanel();
  void ShowAll(eng::Object* group);
  void Animate(const char* name, const char* state);
  eng::Routine ItemSequence();
  eng::Routine Introduction(int level);

  bool decided_ = false;      // won or lost
  bool winPending_ = false;   // the win after the group emptied is scheduled
  bool endStarted_ = false;   // levels 4 and 6
};
