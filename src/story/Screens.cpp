/*
 * Holds the music lookup and the delayed scene change that the story screens share.
 */
#include "story/Screens.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/world/AudioSource.h"

eng::AudioSource* BGSound(eng::Engine& engine) {
  eng::Object* o = engine.Find("BGSound");
  return o ? o->Get<eng::AudioSource>() : nullptr;
}

// The scene name is taken by value because the routine still needs it after the wait.
eng::Routine LoadBehindOverlay(eng::Behaviour& screen, eng::ObjectRef loading, std::string scene, bool resetClock) {
  eng::Engine& engine = screen.engine();
  // Comes before the wait, which would not end at time scale 0.
  if (resetClock) engine.SetTimeScale(1);
  eng::Show(loading, true);
  co_await eng::Seconds(3);
  engine.LoadScene(scene);
}
