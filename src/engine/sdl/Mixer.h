#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace eng {

using Clip = std::shared_ptr<const std::vector<int16_t>>;  // 16-bit mono samples at kSampleRate

// Mixes the playing voices into one mono stream. Each voice plays one clip
// from its start, once or looping; the sum passes a soft limiter, so many
// voices at once never clip. Not thread-safe: the audio device locks around it.
class Mixer {
 public:
  int OpenVoice();
  void CloseVoice(int voice);
  void Play(int voice, Clip clip, bool loop);  // from the start, replacing what it played
  void SetLoop(int voice, bool loop);
  void Stop(int voice);
  void SetVolume(float volume);  // 0..1, of the whole mix
  void SetVoiceVolume(int voice, float volume);  // 0..1, kept across plays
  bool Playing(int voice) const;
  void Mix(float* out, int frames);

 private:
  struct Voice {
    Clip clip;
    size_t at = 0;
    bool loop = false;
    float gain = 1;
  };
  std::map<int, Voice> voices_;
  int next_ = 0;
  float volume_ = 1;
};

}  // namespace eng
