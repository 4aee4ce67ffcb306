#pragma once
#include <string_view>

namespace eng {

class PrefStore;

// One of the device's settings: its preference key, default and range.
struct DeviceSetting {
  const char* key;
  int def, lo, hi;
};

// The device's settings (not a slot's): one preference each in the same
// store, absent = the default, written only when the player changes one.
// Every reader goes through this table, so a range is stated once.
class DeviceSettings {
 public:
  static constexpr DeviceSetting kMusic{"setting_music", 100, 0, 100};    // percent
  static constexpr DeviceSetting kSound{"setting_sound", 100, 0, 100};    // percent
  static constexpr DeviceSetting kFullscreen{"setting_fullscreen", 0, 0, 1};
  static constexpr DeviceSetting kPauseFocus{"setting_pausefocus", 0, 0, 1};
  static constexpr DeviceSetting kCamera{"setting_camera", 100, 25, 400};  // percent of every turn
  static constexpr DeviceSetting kRecenter{"setting_recenter", 1, 0, 1};
  static constexpr DeviceSetting kLargeText{"setting_largetext", 0, 0, 1};
  // A string: a language of the string table ("zh", "en"); absent = its first.
  static constexpr const char* kLanguage = "setting_language";

  // The setting of that key; null for a key that is none of them.
  static const DeviceSetting* Find(std::string_view key);
  // The stored value kept to its range (a damaged value reads as the nearest
  // allowed one); the default when absent.
  static int Get(const PrefStore& prefs, const DeviceSetting& s);
  static bool On(const PrefStore& prefs, const DeviceSetting& s) { return Get(prefs, s) != 0; }
  static void Set(PrefStore& prefs, const DeviceSetting& s, int value);
};

}  // namespace eng
