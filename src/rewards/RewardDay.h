#pragma once

namespace eng {
class Engine;
}

// Today as the day number yyyyMMdd, written to the log as "当前日期…", and
// whether the stored "today" (the day the city last started) is the same.
// The daily and online rewards read it before the bins' day check rewrites it.
struct RewardDay {
  int current;
  bool sameDay;
  static RewardDay Read(eng::Engine& engine);
};
