/*
 * Stores booleans as integers and reads them back, treating values other than 1 as false.
 */
#include "story/PrefsXY.h"

#include "engine/device/PrefStore.h"

void PrefsXY::SetBool(eng::PrefStore& prefs, const std::string& name, bool booleanValue) {
  prefs.SetInt(name, booleanValue ? 1 : 0);
}

bool PrefsXY::GetBool(eng::PrefStore& prefs, const std::string& name) { return prefs.GetInt(name) == 1; }

bool PrefsXY::GetBool(eng::PrefStore& prefs, const std::string& name, bool defaultValue) {
  // Asked first to tell an absent key from a stored 0.
  if (!prefs.Has(name)) return defaultValue;
  return prefs.GetInt(name) == 1;
}
