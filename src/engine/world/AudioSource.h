#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// A sound source: one clip at a time, by clip name ("sfx/3" is the file
// sounds/sfx/3.wav of the assets folder). The state is kept here so
// that headless runs can read what is playing; the device, when there is one,
// makes it heard. A clip without its file plays as silence, with a warning
// the first time the source is given that clip. A clip under "music/" plays at
// the music volume (preference "setting_music", percent), any other at the
// sound volume ("setting_sound"); both default to 100.
class AudioSource : public Behaviour {
 public:
  std::string clip;
  bool loop = false;
  bool playOnAwake = false;  // starts playing when its object is created
  bool playing = false;
  int plays = 0;  // how many times Play was called, for tests and the driver
  float volume = 1;  // its volume setting, 0..1, as last applied

  void Play();
  void Stop();
  void SetLoop(bool on);
  // Reads the volume settings again for every sound source (after the
  // player changed one): what plays now is heard at the new volume.
  static void ApplyVolumes(Engine& engine);
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
  void ApplyVolume();

 private:
  int voice_ = -1;
  std::string checked_;  // the last clip whose file was looked for
};

}  // namespace eng
