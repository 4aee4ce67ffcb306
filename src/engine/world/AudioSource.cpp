#include "engine/world/AudioSource.h"

#include "engine/device/AudioOutput.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

namespace eng {

void AudioSource::Fields(FieldVisitor& v) {
  v("clip", clip);
  v("loop", loop);
  v("playOnAwake", playOnAwake);
  v("playing", playing);
  v("plays", plays);
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  playing = !clip.empty();
  ++plays;
  AudioOutput* out = engine().audio();
  if (!out || clip.empty()) return;
  if (voice_ < 0) voice_ = out->OpenVoice();
  out->Play(voice_, SafeAssetName(clip) ? engine().assets().SoundPath(clip) : std::string(), loop);
}

void AudioSource::Stop() {
  playing = false;
  if (AudioOutput* out = engine().audio(); out && voice_ >= 0) out->Stop(voice_);
}

void AudioSource::SetLoop(bool on) {
  loop = on;
  if (AudioOutput* out = engine().audio(); out && voice_ >= 0) out->SetLoop(voice_, on);
}

void AudioSource::OnDestroy() {
  if (AudioOutput* out = engine().audio(); out && voice_ >= 0) out->CloseVoice(voice_);
}

CURBSIDE_CLASS(AudioSource);

}  // namespace eng
