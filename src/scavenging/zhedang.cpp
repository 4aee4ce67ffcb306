/*
 * Hands a click on the cover to the parent cell; a parent without a lajiGrid is ignored.
 */
#include "scavenging/zhedang.h"

#include "engine/core/ClassRegistry.h"
#include "scavenging/lajiGrid.h"

void zhedang::OnPointer(eng::PointerKind, eng::PointerEvent&) { click(); }

void zhedang::click() {
  if (eng::Object* cell = object().parent())
    if (auto* grid = cell->Get<lajiGrid>()) grid->Reveal();
}

CURBSIDE_CLASS(zhedang, c.op("click", &zhedang::click););
