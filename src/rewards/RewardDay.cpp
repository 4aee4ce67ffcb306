#include "rewards/RewardDay.h"

#include <string>

#include "engine/core/Engine.h"

RewardDay RewardDay::Read(eng::Engine& engine) {
  int current = engine.date().Today().DayNumber();
  engine.log().Info("当前日期" + std::to_string(current));
  return {current, engine.prefs().GetInt("today") == current};
}
