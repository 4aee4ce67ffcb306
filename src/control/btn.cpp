/*
 * Writes the Animator's "state" integer, 3 to jump and 1 to walk; without an Animator neither does
 * anything.
 */
#include "control/btn.h"

#include "engine/core/ClassRegistry.h"
#include "engine/world/Animator.h"

void btn::State(int value) {
  if (eng::Object* o = animator.get())
    if (auto* a = o->Get<eng::Animator>()) a->SetInteger("state", value);
}

void btn::jump() { State(3); }

void btn::walk() { State(1); }

CURBSIDE_CLASS(btn, c.op("jump", &btn::jump).op("walk", &btn::walk););
