/*
 * Copies the chosen stat into the text and drives the swell from a countdown in pulse_ that a
 * change restarts.
 */
#include "survival/StatReadout.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "survival/playgame.h"

void StatReadout::Update() {
  playgame* p = playgame::_instance.get();
  eng::Text* text = object().Get<eng::Text>();
  if (!p || !text) return;
  int value = stat == "hp" ? p->hp : stat == "hungry" ? p->hungry : stat == "water" ? p->water : p->money;
  // shown_ starts at -1, so the first value appears without a swell.
  if (shown_ >= 0 && value != shown_) pulse_ = kPulse;
  shown_ = value;
  text->text = std::to_string(value);
  pulse_ = std::max(0.0f, pulse_ - engine().time().deltaTime);
  // With half the time left, 0.15 s, the scale is 1.175.
  float swell = 1 + 0.35f * pulse_ / kPulse;
  object().localScale = {swell, swell, 1};
}

CURBSIDE_CLASS(StatReadout);
