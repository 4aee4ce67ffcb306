#include "encounters/badman.h"

#include "control/player.h"
#include "encounters/DiaLogManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

namespace {
constexpr float kAccostSeconds = 300;
}

void badman::Fields(eng::FieldVisitor& v) {
  Walker::Fields(v);
  v("worldcanvas", worldcanvas);
  v("quad", quad);
}

void badman::Tick() {
  time += engine().time().deltaTime;
  eng::Show(worldcanvas, time > kAccostSeconds);
  eng::Show(quad, time > kAccostSeconds);
}

// He speaks only to a player who stands in his trigger (so the dialogue's
// choices act on him) and who is not busy with another dialogue or panel;
// otherwise his timer keeps running and he tries again.
void badman::Near() {
  if (time <= kAccostSeconds) return;
  player* p = player::_instance.get();
  DiaLogManager* dialogue = DiaLogManager::_instance.get();
  if (!p || !dialogue || p->coller.get() != &object() || dialogue->Busy()) return;
  time = 0;
  dialogue->showdialog();
}

CURBSIDE_CLASS(badman);
