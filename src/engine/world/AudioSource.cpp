/*
 * Plays clips through a voice of the audio device while keeping the state in its own fields. The
 * first Play that finds a device opens the voice, and later ones reuse it. Stop, SetLoop and
 * volume changes always update the fields but reach the device only once a voice exists. OnDestroy
 * closes it.
 */
#include "engine/world/AudioSource.h"

#include <algorithm>
#include <filesystem>

#include "engine/device/AudioOutput.h"
#include "engine/device/DeviceSettings.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

namespace eng {

void AudioSource::Fields(FieldVisitor& v) {
  v("clip", clip);
  v("loop", loop);
  v("playOnAwake", playOnAwake);
  v("playing", playing);
  v("plays", plays);
  v("volume", volume);
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  playing = !clip.empty();
  ++plays;
  if (clip.empty()) return;
  const std::string path = SafeAssetName(clip) ? engine().assets().SoundPath(clip) : std::string();
  // Looks for the file only when the clip differs from the last one checked, so a repeated sound
  // does not repeat its warning. A name that SafeAssetName refuses leaves the path empty and
  // counts as missing.
  if (clip != checked_) {
    checked_ = clip;
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
      engine().log().Warning(object().Path() + ": AudioSource: no sound file for clip \"" + clip + "\"");
  }
  ApplyVolume();
  AudioOutput* out = engine().audio();
  if (!out) return;
  if (voice_ < 0) {
    voice_ = out->OpenVoice();
    // ApplyVolume ran before this voice existed and set only the field.
    out->SetVoiceVolume(voice_, volume);
  }
  out->Play(voice_, path, loop);
}

void AudioSource::ApplyVolume() {
  // True only for a prefix: "music/a" matches, "sfx/music/a" does not.
  bool music = clip.rfind("music/", 0) == 0;
  volume = float(DeviceSettings::Get(engine().prefs(), music ? DeviceSettings::kMusic : DeviceSettings::kSound)) / 100;
  if (AudioOutput* out = engine().audio(); out && voice_ >= 0) out->SetVoiceVolume(voice_, volume);
}

void AudioSource::ApplyVolumes(Engine& engine) {
  engine.ForEachObject([](Object& o) {
    // Goes through all behaviours, as one object may hold several sources.
    for (auto& b : o.behaviours())
      if (auto* source = dynamic_cast<AudioSource*>(b.get())) source->ApplyVolume();
  });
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
