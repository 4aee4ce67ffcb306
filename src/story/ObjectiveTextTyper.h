#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace eng {
class AudioSource;
class Text;
}  // namespace eng

// Types the text on its own object out again, one character every
// `letterSpeed` seconds, with a typing sound.
class ObjectiveTextTyper : public eng::Behaviour {
 public:
  std::string whatText;
  std::string clip;  // the typing sound
  float letterSpeed = 0.05f;

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;

 private:
  eng::Routine Type();
  eng::Ref<eng::Text> textComp_;
  eng::Ref<eng::AudioSource> source_;
};
