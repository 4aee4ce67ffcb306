/*
 * Sums the clips of the open voices into one buffer. Voices are kept by id, and calls naming an
 * unknown id change nothing. Mix advances each voice's position and drops a clip that has run out,
 * which is how Playing turns false.
 */
#include "engine/sdl/Mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

int Mixer::OpenVoice() {
  voices_[next_] = {};
  return next_++;
}

void Mixer::CloseVoice(int voice) { voices_.erase(voice); }

void Mixer::Play(int voice, Clip clip, bool loop) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // An empty clip is stored as null because Mix reads a sample before it checks the length. The
  // voice's gain is carried over.
  it->second = {clip && !clip->empty() ? std::move(clip) : nullptr, 0, loop, it->second.gain};
}

void Mixer::SetLoop(int voice, bool loop) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

void Mixer::Stop(int voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.clip = nullptr;
}

void Mixer::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void Mixer::SetVoiceVolume(int voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = std::clamp(volume, 0.0f, 1.0f);
}

bool Mixer::Playing(int voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.clip;
}

void Mixer::Mix(float* out, int frames) {
  std::fill(out, out + frames, 0.0f);
  for (auto& [id, v] : voices_) {
    const float gain = v.gain / 32768;  // a 16-bit sample to -1..1
    for (int i = 0; i < frames && v.clip; ++i) {
      const std::vector<int16_t>& s = *v.clip;
      out[i] += float(s[v.at++]) * gain;
      if (v.at < s.size()) continue;
      if (v.loop) v.at = 0;
      else v.clip = nullptr;
    }
  }
  // Two full-scale voices sum to about 2, which tanh brings to about 0.96.
  for (int i = 0; i < frames; ++i) out[i] = std::tanh(out[i] * volume_);
}

}  // namespace eng
