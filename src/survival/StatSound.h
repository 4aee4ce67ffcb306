#pragma once
#include <array>
#include <string>

#include "engine/core/Behaviour.h"

// Plays the AudioSource on its object when health, satiety, water or money
// goes up (the clip `gain`) or down (the clip `loss`): a short sound on every
// gain or loss, on a source of its own, apart from the sound player's. The
// stats' decay of one point at a time is no loss to announce.
class StatSound : public eng::Behaviour {
 public:
  std::string gain = "ui/gain", loss = "ui/loss";
  void Fields(eng::FieldVisitor& v) override {
    v("gain", gain);
    v("loss", loss);
  }
  void Update() override;

 private:
  bool seen_ = false;
  std::array<int, 4> last_{};  // hp, hungry, water, money when last looked at
};
