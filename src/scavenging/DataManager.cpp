/*
 * Sets the stored bins back to "0" when Start finds a different day stored, and again after each
 * hour of accumulated frame time. The hourly count does not look at the date.
 */
#include "scavenging/DataManager.h"

#include <fmt/format.h>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/device/ParseNumber.h"
#include "scavenging/BinKeys.h"

namespace {

constexpr float kHour = 3600;

// The local date formatted "yyyy:MM:dd", its pieces joined: "20261222".
std::string DayDigits(const eng::LocalDate& d) {
  std::string text = fmt::format("{:04}:{:02}:{:02}", d.year, d.month, d.day), digits;
  for (char c : text)
    if (c != ':') digits += c;
  return digits;
}

}  // namespace

void DataManager::Start() {
  const std::string digits = DayDigits(engine().date().Today());
  const int day = eng::ParseNumber<int>(digits).value_or(0);
  eng::Log& log = engine().log();
  eng::PrefStore& prefs = engine().prefs();
  log.Info("当前日期" + digits);
  // With no day stored yet, the bins are left alone and only the day is written.
  if (prefs.Has("today")) {
    log.Info("存在日期");
    if (prefs.GetInt("today") != day) {
      log.Info("天数不一致刷新");
      shuaxin();
    }
  }
  // Written after the comparison, which needs the old value.
  prefs.SetInt("today", day);
}

void DataManager::Update() {
  time += engine().time().deltaTime;
  if (time >= kHour) {
    // Counting restarts from zero, so time beyond the hour is not carried over.
    time = 0;
    shuaxin();
  }
}

void DataManager::shuaxin() {
  for (std::string_view bin : kBinKeys) engine().prefs().SetString(std::string(bin), "0");
}

CURBSIDE_CLASS(DataManager, c.op("shuaxin", &DataManager::shuaxin).setupOrder(DataManager::kSetupOrder););
