#include "persistence/jsonsave.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/device/FileWriter.h"
#include "engine/core/JsonWriter.h"
#include "persistence/PlayerState.h"

static std::string ExportPath(eng::Engine& engine) { return engine.dataDir() + "data1.Json"; }

void jsonsave::Update() {
  time += engine().time().deltaTime;
  if (pending_) Settle();
  if (time >= 3.0f && !pending_) SaveJson();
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
    return false;
  }
  failing_ = false;
  time = 0;
  return true;
}

CURBSIDE_CLASS(jsonsave, c.op("SaveJson", &jsonsave::SaveJson););
