#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The settings panel (prefab "SettingsPanel"): music and sound volume, full
// screen, camera sensitivity and ease-back, language, larger text and
// pausing on focus loss. Each control writes its preference at once and the
// panel shows the stored values; it reads them again whenever it opens.
class SettingsPanel : public eng::Behaviour {
 public:
  // The value labels, by the setting they show.
  eng::ObjectRef musicValue, soundValue, cameraValue, fullscreenValue, recenterValue, largetextValue,
      pausefocusValue, languageValue;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Localize(const eng::StringTable&) override { Show(); }

  void Open();
  void Close();
  // A volume up or down by 10 (key "setting_music" or "setting_sound"), or
  // the camera sensitivity to its next step; `direction` is 1 or -1.
  void Step(std::string key, int direction);
  // Switches an on/off setting ("setting_fullscreen", "setting_recenter",
  // "setting_largetext", "setting_pausefocus").
  void Toggle(std::string key);
  // The next language of the string table.
  void NextLanguage();
  // The camera sensitivity's steps, percent: the next one up or down from `now`.
  static int CameraStep(int now, int direction);

 private:
  void Show();
};
