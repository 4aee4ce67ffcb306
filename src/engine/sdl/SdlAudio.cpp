#include "engine/sdl/SdlAudio.h"

#include <SDL.h>

#include "engine/sdl/SoundLoader.h"

namespace eng {

namespace {

// Holds the audio thread off the mixer while the game changes it (there is
// none before the device opens).
struct Lock {
  explicit Lock(SDL_AudioDeviceID d) : device(d) {
    if (device) SDL_LockAudioDevice(device);
  }
  ~Lock() {
    if (device) SDL_UnlockAudioDevice(device);
  }
  SDL_AudioDeviceID device;
};

}  // namespace

bool SdlAudio::OpenDevice() {
  if (tried_) return device_ != 0;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{}, have{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SdlAudio::Callback;
  want.userdata = this;
  // Without a device the subsystem is left up until the process ends:
  // quitting it waits about 100 ms for its hot-plug thread.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    clips_.clear();
    return false;
  }
  SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
  return true;
}

void SdlAudio::Pause(bool paused) {
  paused_ = paused;
  if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

SdlAudio::~SdlAudio() {
  if (device_ == 0) return;  // none opened: the subsystem stays up (see Open)
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* self, std::uint8_t* stream, int bytes) {
  static_cast<SdlAudio*>(self)->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / int(sizeof(float)));
}

int SdlAudio::OpenVoice() {
  Lock lock(device_);
  return mixer_.OpenVoice();
}

void SdlAudio::CloseVoice(int voice) {
  Lock lock(device_);
  mixer_.CloseVoice(voice);
}

void SdlAudio::Play(int voice, const std::string& clipPath, bool loop) {
  if (tried_ && !device_) return;  // sound is off
  auto it = clips_.find(clipPath);
  if (it == clips_.end()) {
    SoundLoader::Samples samples;
    Clip read = !clipPath.empty() && SoundLoader::Load(clipPath, &samples, nullptr)
                    ? std::make_shared<const SoundLoader::Samples>(std::move(samples))
                    : nullptr;
    it = clips_.emplace(clipPath, read).first;  // a missing or damaged file is remembered as silence
  }
  Lock lock(device_);
  mixer_.Play(voice, it->second, loop);
}

void SdlAudio::SetLoop(int voice, bool loop) {
  Lock lock(device_);
  mixer_.SetLoop(voice, loop);
}

void SdlAudio::Stop(int voice) {
  Lock lock(device_);
  mixer_.Stop(voice);
}

void SdlAudio::SetVoiceVolume(int voice, float volume) {
  Lock lock(device_);
  mixer_.SetVoiceVolume(voice, volume);
}

void SdlAudio::SetVolume(float volume) {
  Lock lock(device_);
  mixer_.SetVolume(volume);
}

}  // namespace eng
