/*
 * Copies a fighter's state onto its visible parts each frame. Awake remembers the authored mesh
 * colour and bar width, and Update works from those two stored values, so neither drifts from
 * frame to frame.
 */
#include "engine/thirdperson/FighterPose.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/thirdperson/Fighter.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/PoseRig.h"

namespace eng {

void FighterPose::Awake() {
  if (Object* o = flash.get())
    if (auto* mesh = o->Get<MeshRenderer>()) flashColor_ = mesh->color;
  if (Object* o = healthBar.get()) barWidth_ = o->localScale.x;
}

void FighterPose::Update() {
  auto* fighter = object().Get<Fighter>();
  if (!fighter) return;
  if (auto* rig = object().Get<PoseRig>()) rig->Apply(fighter->pose());
  if (Object* o = flash.get())
    if (auto* mesh = o->Get<MeshRenderer>())
      mesh->color = fighter->phase() == Fighter::Phase::Windup ? windupColor : flashColor_;
  if (Object* bar = healthBar.get()) {
    float share = fighter->maxHealth > 0 ? std::clamp(fighter->health / fighter->maxHealth, 0.0f, 1.0f) : 0;
    // Scaled from the remembered width: at health 25 of 100 the bar is 0.25 of it on each frame,
    // where scaling the current width would shrink it again and again.
    bar->localScale.x = barWidth_ * share;
    if (fighter->dead()) bar->SetActive(false);
  }
}

CURBSIDE_CLASS(FighterPose);

}  // namespace eng
