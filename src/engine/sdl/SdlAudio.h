#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/device/AudioOutput.h"
#include "engine/sdl/Mixer.h"

namespace eng {

// The sound device: clips read from their files (SoundLoader, on first use,
// then kept) played through a Mixer on SDL's audio thread. The device may
// open after the game has started (OpenDevice): what the voices were told
// meanwhile is kept, so a clip begun before it opened plays from its start.
// Its header needs none of SDL's, so that the program can hold it.
class SdlAudio : public AudioOutput {
 public:
  SdlAudio() = default;
  ~SdlAudio() override;
  // Opens the sound device, once. False when there is none (CI, headless):
  // sound is then off, and clips are no longer read.
  bool OpenDevice();

  int OpenVoice() override;
  void CloseVoice(int voice) override;
  void Play(int voice, const std::string& clipPath, bool loop) override;
  void SetLoop(int voice, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(float volume) override;
  void SetVoiceVolume(int voice, float volume) override;
  void Pause(bool paused) override;

 private:
  static void Callback(void* self, std::uint8_t* stream, int bytes);
  std::uint32_t device_ = 0;  // SDL's audio device, 0 until one is open
  bool tried_ = false;   // OpenDevice ran
  bool paused_ = false;  // in the background: a device opened meanwhile stays silent
  Mixer mixer_;
  std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace eng
