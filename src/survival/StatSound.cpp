#include "survival/StatSound.h"

#include <cstdint>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/world/AudioSource.h"
#include "survival/playgame.h"

void StatSound::Update() {
  playgame* p = playgame::_instance.get();
  if (!p) {
    seen_ = false;
    return;
  }
  const std::array<int, 4> now{p->hp, p->hungry, p->water, p->money};
  if (!seen_) {  // the values a city starts with are no change
    last_ = now;
    seen_ = true;
    return;
  }
  // The stats' slow decay, one point at a time, stays quiet: only a real gain
  // or loss (a meal, a trap, a beating, money either way) is heard.
  bool up = false, down = false;
  for (size_t i = 0; i < now.size(); ++i) {
    const bool isMoney = i == 3;
    up = up || now[i] > last_[i];
    down = down || (isMoney ? now[i] < last_[i] : std::int64_t(last_[i]) - now[i] > 1);
  }
  last_ = now;
  if (!up && !down) return;
  if (auto* source = object().Get<eng::AudioSource>()) {
    source->clip = down ? loss : gain;  // a loss in the same step is the one to hear
    source->Play();
  }
}

CURBSIDE_CLASS(StatSound);
