/*
 * Looks settings up by key and clamps their values both on the way out of the preference store and
 * into it.
 */
#include "engine/device/DeviceSettings.h"

#include <algorithm>
#include <array>

#include "engine/device/PrefStore.h"

namespace eng {

namespace {

// Find sees only what is listed here.
constexpr std::array<const DeviceSetting*, 7> kAll = {
    &DeviceSettings::kMusic,  &DeviceSettings::kSound,    &DeviceSettings::kFullscreen, &DeviceSettings::kPauseFocus,
    &DeviceSettings::kCamera, &DeviceSettings::kRecenter, &DeviceSettings::kLargeText};

}  // namespace

const DeviceSetting* DeviceSettings::Find(std::string_view key) {
  for (const DeviceSetting* s : kAll)
    if (key == s->key) return s;
  return nullptr;
}

int DeviceSettings::Get(const PrefStore& prefs, const DeviceSetting& s) {
  // A stored 500 for kCamera reads as 400, while the store itself keeps the 500.
  return std::clamp(prefs.GetInt(s.key, s.def), s.lo, s.hi);
}

void DeviceSettings::Set(PrefStore& prefs, const DeviceSetting& s, int value) {
  prefs.SetInt(s.key, std::clamp(value, s.lo, s.hi));
}

}  // namespace eng
