#pragma once
#include <string>

namespace eng {

// The sound device: plays clips, given by the path of their file
// (Assets::SoundPath), on numbered voices. A clip it cannot read is silence.
// Without a device (headless, CI) nothing is set and sound is off.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual int OpenVoice() = 0;
  virtual void CloseVoice(int voice) = 0;
  virtual void Play(int voice, const std::string& clipPath, bool loop) = 0;
  virtual void SetLoop(int voice, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(float volume) = 0;  // global, 0..1
  virtual void SetVoiceVolume(int voice, float volume) = 0;  // one voice's, 0..1
  // Silent while the app is in the background; the voices keep their place.
  virtual void Pause(bool paused) = 0;
};

}  // namespace eng
