/*
 * Counts the level time down while Gameplay::timer is set, and hands the loss to the Gameplay
 * object through a delayed Lose.
 */
#include "story/timerscript.h"

#include <fmt/format.h>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "story/Gameplay.h"

void timerscript::Fields(eng::FieldVisitor& v) {
  v("timetext", timetext);
  v("time", time);
}

void timerscript::Update() {
  if (!Gameplay::timer) return;
  time -= engine().time().deltaTime;
  if (time > 0) {
    // Fractions are cut off: 75.9 s shows as 01:15, and the last second as 00:00.
    int whole = int(time);
    if (eng::Object* o = timetext.get())
      if (auto* text = o->Get<eng::Text>()) text->text = fmt::format("{:02}:{:02}", whole / 60, whole % 60);
  } else if (!losePending_) {
    // Set once, so that later frames with no time left don't queue Lose again.
    losePending_ = true;
    Invoke("Lose", 1);
  }
}

void timerscript::Lose() {
  engine().log().Info("YouLose");
  if (eng::Object* g = engine().Find("Gameplay"))
    if (auto* gameplay = g->Get<Gameplay>()) gameplay->Lose();
}

CURBSIDE_CLASS(timerscript, c.op("Lose", &timerscript::Lose););
