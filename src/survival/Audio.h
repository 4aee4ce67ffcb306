#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

// The sound player of the city mode: a numbered list of clips played on the
// one sound source of its object, so a new sound cuts off the one before.
// It survives scene loads; the newest player takes over.
class Audio : public eng::Behaviour {
 public:
  static inline eng::Ref<Audio> _instance;
  std::vector<std::string> audios;  // clip names, by sound index

  // Plays sound `count` on the current player, when there is one.
  static void Sound(int count);

  void Fields(eng::FieldVisitor& v) override { v("audios", audios); }
  void Awake() override;
  void Start() override;
  void Update() override;

  // Puts clip `count` on the source and plays it from the start; an index
  // outside the list plays nothing.
  void PlayAudio(int count);
  void stop();
  void looptrue();
  void loopfalse();

 private:
  eng::AudioSource* source() const;
};
