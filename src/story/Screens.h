#pragma once
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioSource;
class Behaviour;
class Engine;
}  // namespace eng

// The background music: the sound source on the shown object "BGSound".
eng::AudioSource* BGSound(eng::Engine& engine);

// The menus' way to another scene: time scale 1 when `resetClock`, the
// loading overlay shown, 3 s on the scaled clock, then the scene.
eng::Routine LoadBehindOverlay(eng::Behaviour& screen, eng::ObjectRef loading, std::string scene, bool resetClock);
