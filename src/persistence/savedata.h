#pragma once
#include "engine/core/Behaviour.h"

// The periodic saver of the city scene: every 3 s it copies the player state
// into the chosen slot and writes its slot string. It also saves at once when
// the app quits or goes to the background, and when the city is left (menu,
// restart, game over): the old scene goes before the next one is created, so
// the next scene reads the slot with the last seconds of play in it.
class savedata : public eng::Behaviour {
 public:
  float time = 0;  // seconds since the last save

  void Fields(eng::FieldVisitor& v) override { v("time", time); }
  void Update() override;
  void OnDestroy() override { SaveData(); }
  void OnApplicationQuit() override { SaveData(); }
  void OnApplicationPause(bool paused) override {
    if (paused) SaveData();
  }
  // Player state -> the record of the slot chosen by "data" and its slot
  // string; nothing when "data" is not 1, 2 or 3.
  void SaveData();
};
