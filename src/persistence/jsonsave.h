#pragma once
#include "engine/Behaviour.h"
#include "persistence/DayRangeMessage.h"

// Every 3 s writes the player state as JSON to "<data folder>data1.Json",
// whichever slot is played. The file is replaced whole (written beside it,
// then renamed over it); a failed write is logged and retried next frame.
class jsonsave : public eng::Behaviour {
 public:
  float time = 0;  // seconds since the last write

  void Fields(eng::FieldVisitor& v) override { v("time", time); }
  void Update() override;
  DayRangeMessage InitJsonData();
  // True when the file was written.
  bool SaveJson();

 private:
  bool failing_ = false;  // the last write failed and was logged
};
