#include "app/DesktopSettings.h"

namespace {

constexpr const char* kFullscreen = "setting_fullscreen";
constexpr const char* kPauseFocus = "setting_pausefocus";

}  // namespace

void DesktopSettings::Apply(eng::Engine& engine, eng::Backend* window) {
  eng::PrefStore& prefs = engine.prefs();
  // A key pressed while the game stands still is seen once it runs again.
  if (!engine.suspended() && engine.input().GetKeyDown("f11")) prefs.SetInt(kFullscreen, prefs.GetInt(kFullscreen) == 1 ? 0 : 1);
  bool full = prefs.GetInt(kFullscreen) == 1;
  if (window && fullscreen_ != full) window->SetFullscreen(full);
  fullscreen_ = full;
  engine.SetPauseOnFocusLoss(prefs.GetInt(kPauseFocus) == 1);
}
