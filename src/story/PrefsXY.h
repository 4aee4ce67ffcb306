#pragma once
#include <string>

namespace eng {
class PrefStore;
}

// Booleans in the preference store, as int keys holding 1 (true) or 0 (false).
class PrefsXY {
 public:
  static void SetBool(eng::PrefStore& prefs, const std::string& name, bool booleanValue);
  // True exactly when the key holds 1; an absent key reads false.
  static bool GetBool(eng::PrefStore& prefs, const std::string& name);
  // `defaultValue` when the key is absent, else true exactly when it holds 1.
  static bool GetBool(eng::PrefStore& prefs, const std::string& name, bool defaultValue);
};
