/*
 * Changes the device preferences and mirrors them in the labels. Step and Toggle read the stored
 * value, write the new one and call Show, which rebuilds the labels from the preferences, so the
 * panel keeps no copy that could go stale. The language differs: only its preference is written,
 * and the labels are redone through Localize.
 */
#include "settings/SettingsPanel.h"

#include <algorithm>
#include <array>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceSettings.h"
#include "engine/ui/Text.h"
#include "engine/world/AudioSource.h"

using eng::DeviceSetting;
using eng::DeviceSettings;

namespace {

constexpr std::array<int, 10> kCameraSteps = {25, 50, 75, 100, 125, 150, 200, 250, 300, 400};

// A label that is not set, or has no text, is skipped.
void SetText(const eng::ObjectRef& ref, const std::string& text) {
  if (eng::Object* o = ref.get())
    if (auto* t = o->Get<eng::Text>()) t->text = text;
}

}  // namespace

void SettingsPanel::Fields(eng::FieldVisitor& v) {
  v("musicValue", musicValue);
  v("soundValue", soundValue);
  v("cameraValue", cameraValue);
  v("fullscreenValue", fullscreenValue);
  v("recenterValue", recenterValue);
  v("largetextValue", largetextValue);
  v("pausefocusValue", pausefocusValue);
  v("languageValue", languageValue);
}

void SettingsPanel::Awake() { Show(); }

void SettingsPanel::Open() {
  object().SetActive(true);
  // Values may have changed while the panel was hidden, so the labels are read again.
  Show();
}

void SettingsPanel::Close() { object().SetActive(false); }

void SettingsPanel::Step(std::string key, int direction) {
  const DeviceSetting* s = DeviceSettings::Find(key);
  // The upper bound tells the kinds apart: a setting that ends at 1 is a switch and belongs to
  // Toggle. Unknown keys are ignored.
  if (!s || s->hi <= 1) return;
  eng::PrefStore& prefs = engine().prefs();
  int now = DeviceSettings::Get(prefs, *s);
  // The camera is recognised by address, so Find must return the shared constant itself. Any other
  // ranged setting moves by 10 and is treated as a volume below.
  int next = s == &DeviceSettings::kCamera ? CameraStep(now, direction) : now + (direction < 0 ? -10 : 10);
  if (std::clamp(next, s->lo, s->hi) == now) return;  // at an end: nothing changes, nothing is written
  DeviceSettings::Set(prefs, *s, next);
  // A new volume must be applied to the audio sources; storing it is not enough for sounds already
  // set up.
  if (s != &DeviceSettings::kCamera) eng::AudioSource::ApplyVolumes(engine());
  Show();
}

int SettingsPanel::CameraStep(int now, int direction) {
  if (direction > 0) {
    for (int step : kCameraSteps)
      if (step > now) return step;
    return kCameraSteps.back();
  }
  // Walks down from the largest step: 60 gives 50, and 25 finds nothing smaller and stays 25.
  for (auto it = kCameraSteps.rbegin(); it != kCameraSteps.rend(); ++it)
    if (*it < now) return *it;
  return kCameraSteps.front();
}

void SettingsPanel::Toggle(std::string key) {
  const DeviceSetting* s = DeviceSettings::Find(key);
  if (!s || s->hi != 1) return;
  DeviceSettings::Set(engine().prefs(), *s, DeviceSettings::Get(engine().prefs(), *s) ? 0 : 1);
  Show();
}

// The texts follow at the start of the next frame, this panel's too.
void SettingsPanel::NextLanguage() {
  const eng::StringTable& table = engine().strings();
  const auto& all = table.languages();
  size_t at = 0;
  while (at < all.size() && all[at] != table.language()) ++at;
  // The remainder wraps the last language to the first: of two, index 1 leads to (1 + 1) % 2 = 0.
  engine().prefs().SetString(DeviceSettings::kLanguage, all[(at + 1) % all.size()]);
}

void SettingsPanel::Show() {
  const eng::PrefStore& prefs = engine().prefs();
  const eng::StringTable& table = engine().strings();
  auto onOff = [&](const DeviceSetting& s) { return table.Get(DeviceSettings::Get(prefs, s) ? "settings.on" : "settings.off"); };
  SetText(musicValue, std::to_string(DeviceSettings::Get(prefs, DeviceSettings::kMusic)));
  SetText(soundValue, std::to_string(DeviceSettings::Get(prefs, DeviceSettings::kSound)));
  SetText(cameraValue, std::to_string(DeviceSettings::Get(prefs, DeviceSettings::kCamera)) + "%");
  SetText(fullscreenValue, onOff(DeviceSettings::kFullscreen));
  SetText(recenterValue, onOff(DeviceSettings::kRecenter));
  SetText(largetextValue, onOff(DeviceSettings::kLargeText));
  SetText(pausefocusValue, onOff(DeviceSettings::kPauseFocus));
  // The name comes from the string table in use, not from the preference, so it changes only when
  // the table does.
  SetText(languageValue, table.Get("settings.language_name"));
}

CURBSIDE_CLASS(SettingsPanel, c.op("Open", &SettingsPanel::Open)
                                  .op("Close", &SettingsPanel::Close)
                                  .op("Step", &SettingsPanel::Step)
                                  .op("Toggle", &SettingsPanel::Toggle)
                                  .op("NextLanguage", &SettingsPanel::NextLanguage););
