/*
 * Looks up settings by key and keeps their values in range both on reading and on writing.
 */
#include "settings/DeviceSettings.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/device/PrefStore.h"

namespace {

// Find sees only the settings listed here; the language is a plain key, not a DeviceSetting.
constexpr std::array<const DeviceSetting*, 7> kAll = {
    &DeviceSettings::kMusic,     &DeviceSettings::kSound,  &DeviceSettings::kFullscreen, &DeviceSettings::kPauseFocus,
    &DeviceSettings::kCamera,    &DeviceSettings::kRecenter, &DeviceSettings::kLargeText};

// Must stay ascending, since CameraStep takes the first match from either end.
constexpr std::array<int, 10> kCameraSteps = {25, 50, 75, 100, 125, 150, 200, 250, 300, 400};

}  // namespace

const DeviceSetting* DeviceSettings::Find(std::string_view key) {
  for (const DeviceSetting* s : kAll)
    if (key == s->key) return s;
  return nullptr;
}

int DeviceSettings::Get(const eng::PrefStore& prefs, const DeviceSetting& s) {
  // A stored camera value of 900 reads as 400.
  return std::clamp(prefs.GetInt(s.key, s.def), s.lo, s.hi);
}

void DeviceSettings::Set(eng::PrefStore& prefs, const DeviceSetting& s, int value) {
  prefs.SetInt(s.key, std::clamp(value, s.lo, s.hi));
}

// A value between steps moves to its neighbour: 110 goes up to 125 or down to 100.
int DeviceSettings::CameraStep(int now, int direction) {
  if (direction > 0) {
    for (int step : kCameraSteps)
      if (step > now) return step;
    return kCameraSteps.back();
  }
  for (auto it = kCameraSteps.rbegin(); it != kCameraSteps.rend(); ++it)
    if (*it < now) return *it;
  return kCameraSteps.front();
}
