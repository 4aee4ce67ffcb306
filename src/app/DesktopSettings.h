#pragma once
#include <optional>

#include "engine/core/Backend.h"
#include "engine/core/Engine.h"

// The device settings the program applies itself, read before every frame
// so that a change in the settings panel takes effect at once:
// "setting_fullscreen" (F11 flips it, and the flip is remembered across
// runs) and "setting_pausefocus" (losing the focus pauses as minimising does).
class DesktopSettings {
 public:
  // `window` is null headless: the setting is still kept.
  void Apply(eng::Engine& engine, eng::Backend* window);

 private:
  std::optional<bool> fullscreen_;  // what the window was last told
};
