/*
 * Remembers the days seen in one preference string, so a second call on the same day returns
 * false.
 */
#include "ads/AllDay.h"

#include "engine/core/Engine.h"

bool IsNewDay(eng::Engine& engine) {
  eng::PrefStore& prefs = engine.prefs();
  const std::string days = prefs.GetString("AllDay");
  const std::string today = engine.date().Today().LongText();
  if (days.find(today) != std::string::npos) return false;
  prefs.SetString("AllDay", days + "/" + today);
  return true;
}
