#pragma once
#include "../persistence/GameTest.h"
#include "engine/world/AudioSource.h"
#include "story/GameManager.h"
#include "story/MainMenu.h"

// The story mode's scenes on a test engine, each test as a fresh run of the
// program: the first main menu of the run, no level chosen yet.
class StoryTest : public GameTest {
 protected:
  StoryTest() {
    MainMenu::soundIsFirstTime = true;
    GameManager::Instance().selected_Level = 0;
  }
  bool Music() {
    eng::AudioSource* s = At("BGSound") ? At("BGSound")->Get<eng::AudioSource>() : nullptr;
    return s && s->playing;
  }
  bool Interactable(const std::string& path);
};
