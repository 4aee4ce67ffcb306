/*
 * Plays numbered clips on the object's one AudioSource. Awake makes this player the shared
 * _instance, and Start keeps its object across scene loads. The static Sound goes through
 * _instance to PlayAudio, so callers need no reference of their own, and without a player it does
 * nothing.
 */
#include "survival/Audio.h"

#include "engine/world/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

void Audio::Sound(int count) {
  if (Audio* a = _instance.get()) a->PlayAudio(count);
}

void Audio::Awake() {
  // A copy already removed by the keep-alive list must not take over.
  if (object().destroyed()) return;
  _instance = eng::Ref<Audio>(std::static_pointer_cast<Audio>(shared_from_this()));
}

void Audio::Start() { engine().DontDestroyOnLoad(object()); }

void Audio::Update() {
  eng::Input& in = engine().input();
  // Number keys 0 to 4 play the clips of the same index.
  for (int key = 0; key <= 4; ++key)
    if (in.GetKeyDown(std::to_string(key))) PlayAudio(key);
  if (in.GetKeyDown("b")) engine().log().Info("播放背景音乐");
}

void Audio::PlayAudio(int count) {
  eng::AudioSource* s = source();
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
  if (!s || count < 0 || size_t(count) >= audios.size()) return;
  s->clip = audios[size_t(count)];
  s->Play();
}

void Audio::stop() {
  if (eng::AudioSource* s = source()) s->Stop();
}

void Audio::looptrue() {
  if (eng::AudioSource* s = source()) s->SetLoop(true);
}

void Audio::loopfalse() {
  if (eng::AudioSource* s = source()) s->SetLoop(false);
}

eng::AudioSource* Audio::source() const { return object().Get<eng::AudioSource>(); }

CURBSIDE_CLASS(Audio, c.op("PlayAudio", &Audio::PlayAudio)
                          .op("stop", &Audio::stop)
                          .op("looptrue", &Audio::looptrue)
                          .op("loopfalse", &Audio::loopfalse););
