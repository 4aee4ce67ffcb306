#include "app/DesktopSettings.h"

#include "engine/device/DeviceSettings.h"

using eng::DeviceSettings;

void DesktopSettings::Apply(eng::Engine& engine, eng::Backend* window) {
  eng::PrefStore& prefs = engine.prefs();
  // A key pressed while the game stands still is seen once it runs again.
  bool full = DeviceSettings::On(prefs, DeviceSettings::kFullscreen);
  if (!engine.suspended() && engine.input().GetKeyDown("f11"))
    DeviceSettings::Set(prefs, DeviceSettings::kFullscreen, full = !full);
  if (window && fullscreen_ != full) window->SetFullscreen(full);
  fullscreen_ = full;
  engine.SetPauseOnFocusLoss(DeviceSettings::On(prefs, DeviceSettings::kPauseFocus));
}
