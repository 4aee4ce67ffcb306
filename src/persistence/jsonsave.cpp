#include "persistence/jsonsave.h"

#include "engine/AtomicFile.h"
#include "engine/ClassRegistry.h"
#include "engine/Engine.h"
#include "engine/JsonWriter.h"
#include "persistence/PlayerState.h"

void jsonsave::Update() {
  time += engine().time().deltaTime;
  if (time >= 3.0f && SaveJson()) time = 0;
}

DayRangeMessage jsonsave::InitJsonData() {
  DayRangeMessage message;
  static_cast<SlotRecord&>(message) = ReadPlayerState(engine().prefs());
  return message;
}

bool jsonsave::SaveJson() {
  DayRangeMessage message = InitJsonData();
  std::string error;
  // The export is rewritten every 3 s and never read back: no disk syncs.
  if (!eng::WriteFileAtomic(engine().dataDir() + "data1.Json", eng::WriteJson(message), &error, false)) {
    // Retried every frame: one line per run of failures.
    if (!failing_) engine().log().Info(error);
    failing_ = true;
    return false;
  }
  failing_ = false;
  return true;
}

CURBSIDE_CLASS(jsonsave, c.op("SaveJson", &jsonsave::SaveJson););
