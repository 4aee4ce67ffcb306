#pragma once

// The story mode's one plain object: which level the level scene builds.
// It lives for the whole run of the program, across scene loads.
class GameManager {
 public:
  static GameManager& Instance();

  int selected_Level = 0;  // 1 to 10; 0 until a level button sets it

 private:
  GameManager() = default;
  static GameManager* instance;
};
