#pragma once
#include <string>
#include <string_view>

namespace eng {
class PrefStore;
}

// The device's settings: one preference each, absent = the default, written
// only when the player changes it.
struct DeviceSetting {
  const char* key;
  int def, lo, hi;
};

class DeviceSettings {
 public:
  static constexpr DeviceSetting kMusic{"setting_music", 100, 0, 100};
  static constexpr DeviceSetting kSound{"setting_sound", 100, 0, 100};
  static constexpr DeviceSetting kFullscreen{"setting_fullscreen", 0, 0, 1};
  static constexpr DeviceSetting kPauseFocus{"setting_pausefocus", 0, 0, 1};
  static constexpr DeviceSetting kCamera{"setting_camera", 100, 25, 400};
  static constexpr DeviceSetting kRecenter{"setting_recenter", 1, 0, 1};
  static constexpr DeviceSetting kLargeText{"setting_largetext", 0, 0, 1};
  static constexpr const char* kLanguage = "setting_language";

  // The setting of that key; null for a key that is none of them.
  static const DeviceSetting* Find(std::string_view key);
  // The stored value kept to its range (a damaged value reads as the nearest
  // allowed one); the default when absent.
  static int Get(const eng::PrefStore& prefs, const DeviceSetting& s);
  static void Set(eng::PrefStore& prefs, const DeviceSetting& s, int value);
  // The camera sensitivity's steps, percent: the next one up or down from `now`.
  static int CameraStep(int now, int direction);
};
