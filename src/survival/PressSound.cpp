/*
 * Turns the event system's running count of button presses into a sound by comparing it with the
 * last count seen.
 */
#include "survival/PressSound.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/AudioSource.h"

// Presses from before the start are skipped.
void PressSound::Start() { seen_ = eng::Events(engine()).buttonPresses(); }

void PressSound::Update() {
  unsigned presses = eng::Events(engine()).buttonPresses();
  // Several presses within one frame play the sound once.
  if (presses != seen_)
    if (auto* source = object().Get<eng::AudioSource>()) source->Play();
  seen_ = presses;
}

CURBSIDE_CLASS(PressSound);
