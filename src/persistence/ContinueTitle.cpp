/*
 * Sets its text on each update; a missing `revive` object counts as hidden and gives the continue
 * title.
 */
#include "persistence/ContinueTitle.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

void ContinueTitle::Update() {
  eng::Object* r = revive.get();
  if (auto* t = object().Get<eng::Text>()) t->text = engine().strings().Get(r && r->activeSelf() ? reviveText : continueText);
}

CURBSIDE_CLASS(ContinueTitle);
