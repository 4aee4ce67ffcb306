#include "persistence/jsonsave.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/device/FileWriter.h"
#include "engine/core/JsonWriter.h"
#include "persistence/PlayerState.h"

static std::string ExportPath(eng::Engine& engine) { return engine.dataDir() + "data1.Json"; }

void jsonsave::Update() {
  time += engine().time().deltaTime;
  if (pending_) Settle();
  if (time >= 3.0f) SaveJson();
}

DayRangeMessage jsonsave::InitJsonData() {
  DayRangeMessage message;
  static_cast<SlotRecord&>(message) = ReadPlayerState(engine().prefs());
  return message;
}

bool jsonsave::SaveJson() {
  DayRangeMessage message = InitJsonData();
  engine().files().Replace(ExportPath(engine()), eng::WriteJson(message));
  pending_ = true;
  time = 0;  // the next export is 3 s after this one, however long the disk takes
  return Settle();
}

bool jsonsave::Settle() {
  std::optional<std::string> outcome = engine().files().TakeOutcome(ExportPath(engine()));
  if (!outcome) return false;
  pending_ = false;
  if (!outcome->empty()) {
    // Retried every frame: one line per run of failures.
    if (!failing_) engine().log().Info(*outcome);
    failing_ = true;
    time = std::max(time, 3.0f);  // due again: tried on the next frame
    return false;
  }
  failing_ = false;
  return true;
}

CURBSIDE_CLASS(jsonsave, c.op("SaveJson", &jsonsave::SaveJson););
