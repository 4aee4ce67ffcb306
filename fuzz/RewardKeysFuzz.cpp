// libFuzzer target for the reward keys and "AllDay": any bytes, cut at line
// feeds into the stored "AllDay", "today", "meirijiangli" and
// "zaixianjiangli" (a piece that is a number stored as an int, else as a
// text, the other type), are read by the new-day test and the reward day:
// a day the list lacks is new once and then in the list; never a crash.
// Built and run by scripts/fuzz; seeds: fuzz/seeds/rewards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzServices.h"
#include "ads/AllDay.h"
#include "engine/core/Engine.h"
#include "engine/device/ParseNumber.h"
#include "rewards/RewardDay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  eng::Log log;
  log.SetEcho(false);
  eng::PrefStore prefs(log);
  const char* const keys[] = {"AllDay", "today", "meirijiangli", "zaixianjiangli"};
  size_t start = 0;
  for (const char* key : keys) {
    if (start > text.size()) break;
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(start, end - start);
    if (auto number = eng::ParseNumber<int>(piece); number && key != keys[0]) prefs.SetInt(key, *number);
    else prefs.SetString(key, std::string(piece));
    start = end + 1;
  }
  FuzzServices fuzz(log, prefs);
  eng::Engine engine(fuzz.services, eng::Assets("/nonexistent"));
  const bool listed = prefs.GetString("AllDay").find(fuzz.date.Today().LongText()) != std::string::npos;
  if (IsNewDay(engine) == listed || IsNewDay(engine)) std::abort();
  const char* dayKey = "meirijianglitoday";
  const bool same = prefs.Has(dayKey) ? prefs.GetInt(dayKey) == 20261222 : prefs.GetInt("today") == 20261222;
  const RewardDay day = RewardDay::Read(engine, dayKey);
  if (day.current != 20261222 || day.sameDay != same || prefs.GetInt(dayKey) != 20261222) std::abort();
  return 0;
}
