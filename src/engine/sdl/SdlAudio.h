#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/device/AudioOutput.h"
#include "engine/sdl/Mixer.h"

namespace eng {

// The sound device: clips read from their files (SoundLoader, on first use,
// then kept) played through a Mixer on SDL's audio thread.
class SdlAudio : public AudioOutput {
 public:
  // Null when there is no audio device (CI, headless): sound is then off.
  static std::unique_ptr<SdlAudio> Open();
  ~SdlAudio() override;

  int OpenVoice() override;
  void CloseVoice(int voice) override;
  void Play(int voice, const std::string& clipPath, bool loop) override;
  void SetLoop(int voice, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(float volume) override;
  void SetVoiceVolume(int voice, float volume) override;
  void Pause(bool paused) override { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

 private:
  SdlAudio() = default;
  static void Callback(void* self, Uint8* stream, int bytes);
  // Holds the audio thread off the mixer while the game changes it.
  struct Lock {
    explicit Lock(SDL_AudioDeviceID d) : device(d) { SDL_LockAudioDevice(d); }
    ~Lock() { SDL_UnlockAudioDevice(device); }
    SDL_AudioDeviceID device;
  };
  SDL_AudioDeviceID device_ = 0;
  Mixer mixer_;
  std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace eng
