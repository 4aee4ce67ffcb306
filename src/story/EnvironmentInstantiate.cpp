/*
 * Creates the scenery without a parent; an empty name creates nothing.
 */
#include "story/EnvironmentInstantiate.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

void EnvironmentInstantiate::Awake() {
  if (!env.empty()) engine().Instantiate(env, nullptr);
}

CURBSIDE_CLASS(EnvironmentInstantiate);
