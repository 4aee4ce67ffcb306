#pragma once
#include "engine/core/Behaviour.h"
#include "persistence/DayRangeMessage.h"

// Every 3 s writes the player state as JSON to "<data folder>data1.Json",
// whichever slot is played. The file is replaced whole (written beside it,
// then renamed over it) by the engine's file writer, off the game thread
// where the device has threads (in a browser, at once: then an export the
// same as the last is not written again).
// `time` restarts when the write is handed over, so every export holds the
// state of the frame 3 s after the last; a write that fails is logged and,
// once its outcome is in, tried again on the next frame.
class jsonsave : public eng::Behaviour {
 public:
  float time = 0;  // seconds since the last write

  void Fields(eng::FieldVisitor& v) override { v("time", time); }
  void Update() override;
  DayRangeMessage InitJsonData();
  // Hands the file to the writer; true when it is already written (false:
  // it failed, or it is still being written in the background).
  bool SaveJson();

 private:
  // Takes the outcome of the write in progress, if it has finished.
  bool Settle();
  bool pending_ = false;  // a write was handed over and has not finished
  bool failing_ = false;  // the last write failed and was logged
};
