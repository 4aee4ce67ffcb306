/*
 * Copies a referenced fighter's share of health into an image's fill each frame; with either
 * missing, or maxHealth not above 0, the fill keeps its last value.
 */
#include "engine/thirdperson/HealthBar.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/thirdperson/Fighter.h"
#include "engine/ui/Image.h"

namespace eng {

void HealthBar::Update() {
  Object* o = fighter.get();
  auto* f = o ? o->Get<Fighter>() : nullptr;
  auto* image = object().Get<Image>();
  if (!f || !image || f->maxHealth <= 0) return;
  image->fillAmount = std::clamp(f->health / f->maxHealth, 0.0f, 1.0f);
}

CURBSIDE_CLASS(HealthBar);

}  // namespace eng
