#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// A sound source: one clip at a time, by clip name ("sfx/3" is the file
// sounds/sfx/3.wav of the assets folder). The state is kept here so
// that headless runs can read what is playing; the device, when there is one,
// makes it heard. A clip without its file plays as silence, with a warning
// the first time the source is given that clip.
class AudioSource : public Behaviour {
 public:
  std::string clip;
  bool loop = false;
  bool playOnAwake = false;  // starts playing when its object is created
  bool playing = false;
  int plays = 0;  // how many times Play was called, for tests and the driver

  void Play();
  void Stop();
  void SetLoop(bool on);
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  int voice_ = -1;
  std::string checked_;  // the last clip whose file was looked for
};

}  // namespace eng
