/*
 * Heals a fighter on trigger entry and then deactivates its own object.
 */
#include "engine/thirdperson/HealthPickup.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/thirdperson/Fighter.h"

namespace eng {

void HealthPickup::OnTriggerEnter(Object& other) {
  auto* f = other.Get<Fighter>();
  // The shown() test keeps a pick-up that is already taken from healing a second fighter.
  if (!f || f->team != team || f->dead() || f->health >= f->maxHealth || !object().shown()) return;
  // From 80 of 100, an amount of 40 ends at 100.
  f->health = std::min(f->maxHealth, f->health + amount);
  object().SetActive(false);
}

CURBSIDE_CLASS(HealthPickup);

}  // namespace eng
