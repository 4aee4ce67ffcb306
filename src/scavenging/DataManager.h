#pragma once
#include "engine/core/Behaviour.h"

// The refill of the bins in the city: at set-up, when the date differs from
// the int key "today", every bin key becomes "0"; so it does after each hour
// of play. A search panel open at that moment stores its own contents when
// it is closed.
//
// Its set-up runs after that of every class of the default order (0): the
// daily and online rewards compare "today" at their own set-up and must see
// the value from before this day check rewrites it.
class DataManager : public eng::Behaviour {
 public:
  static constexpr int kSetupOrder = 1;
  float time = 0;  // seconds of play since the scene started or the last hourly refill

  void Fields(eng::FieldVisitor& v) override { v("time", time); }
  void Start() override;
  void Update() override;
  // Writes "0" under the eleven bin keys.
  void shuaxin();
};
