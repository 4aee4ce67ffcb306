#pragma once

namespace eng {
class Engine;
}

// Today as the day number yyyyMMdd, written to the log as "当前日期…", and
// whether a reward's claim flag (an int the three slots share) still belongs
// to today. Beside each flag the device keeps the day it belongs to, under
// `dayKey`, so that the reward comes once a calendar day whatever the slot;
// a device that has not stored that day yet goes by the stored "today" (the
// day the slot's city last started), which the daily and online rewards read
// before the bins' day check rewrites it. Reading marks the flag as today's:
// a caller that is told it is a new day resets its flag.
struct RewardDay {
  int current;
  bool sameDay;
  static RewardDay Read(eng::Engine& engine, const char* dayKey);
};
