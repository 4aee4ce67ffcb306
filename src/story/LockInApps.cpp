/*
 * Writes the starting preferences once, then a marker key that makes later starts return at once.
 */
#include "story/LockInApps.h"

#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "story/PrefsXY.h"

void LockInApps::Start() {
  eng::PrefStore& prefs = engine().prefs();
  // The key holds true once the set-up has run, the reverse of what its name suggests.
  if (PrefsXY::GetBool(prefs, "isFirstTime", false)) return;
  for (int n = 2; n <= 10; ++n) PrefsXY::SetBool(prefs, "level" + std::to_string(n), true);
  PrefsXY::SetBool(prefs, "isFirstTime", true);
  prefs.SetInt("Sound", 1);
}

CURBSIDE_CLASS(LockInApps);
