#pragma once
#include "../persistence/GameTest.h"
#include "engine/world/AudioSource.h"
#include "survival/playgame.h"

// The city scene entered from the menu, as the game does, with the player
// state set before the city starts.
class CityTest : public GameTest {
 protected:
  void EnterCity() {
    Load("Main");
    e().LoadScene("game");
    t.Frames(2);  // the load, then the city's set-up
    ASSERT_EQ(e().sceneName(), "game");
  }
  playgame& stats() { return *playgame::_instance.get(); }
  std::string Clip() { return At("Audio")->Get<eng::AudioSource>()->clip; }
  eng::Color ColourOf(const std::string& path) { return At(path)->Get<eng::Text>()->color; }
};
