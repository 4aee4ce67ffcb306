/*
 * Chooses between two languages by the beginning of the first locale name found.
 */
#include "settings/SystemLanguage.h"

#include <string_view>

std::string SystemLanguage(const char* lcAll, const char* lcMessages, const char* lang,
                           const std::vector<std::string>& preferred) {
  std::string_view locale;
  // An empty variable counts as unset and the next one is tried.
  for (const char* v : {lcAll, lcMessages, lang})
    if (v && *v) {
      locale = v;
      break;
    }
  if (locale.empty() && !preferred.empty()) locale = preferred.front();
  // The "C." prefix also catches names such as "C.UTF-8".
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "zh";
  return locale.rfind("zh", 0) == 0 ? "zh" : "en";
}
