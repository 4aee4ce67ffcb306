/*
 * Decides whether a reward's stored day is today and then stores the current day under that
 * reward's key.
 */
#include "rewards/RewardDay.h"

#include <string>

#include "engine/core/Engine.h"

RewardDay RewardDay::Read(eng::Engine& engine, const char* dayKey) {
  eng::PrefStore& prefs = engine.prefs();
  int current = engine.date().Today().DayNumber();
  engine.log().Info("当前日期" + std::to_string(current));
  // Worked out before the write below, which would make the days equal.
  bool same = prefs.Has(dayKey) ? prefs.GetInt(dayKey) == current : prefs.GetInt("today") == current;
  if (!same || !prefs.Has(dayKey)) prefs.SetInt(dayKey, current);
  return {current, same};
}
