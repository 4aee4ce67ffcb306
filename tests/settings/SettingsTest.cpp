// The settings panel on the title screen: each control writes its
// preference and shows it; volumes reach the sound sources at once, and the
// language button re-words the screen. Also the language of a first start.
#include <gtest/gtest.h>

#include "../persistence/GameTest.h"
#include "engine/device/DeviceSettings.h"
#include "engine/world/AudioSource.h"
#include "settings/SettingsPanel.h"
#include "settings/SystemLanguage.h"

namespace {

using eng::DeviceSettings;

// Ends in a slash because Row appends the row name straight after it.
constexpr const char* kRows = "Canvas/SettingsPanel/box/rows/";

class Settings : public GameTest {
 protected:
  // Each test of this fixture starts with the panel already open, reached through the title
  // screen's own button.
  void SetUp() override {
    Load("Main");
    Tap("Canvas/main1/settings");
  }
  // Without a second argument this is the row's read-out; Row("music", "plus") gives
  // "Canvas/SettingsPanel/box/rows/music/plus". A nested part such as "switch/label" works too.
  std::string Row(const std::string& row, const char* part = "value") { return std::string(kRows) + row + "/" + part; }
  eng::AudioSource* Source(const char* root) { return At(root)->Get<eng::AudioSource>(); }
};

TEST_F(Settings, VolumesStepByTenWithinTheirRangeAndReachPlayingSources) {
  EXPECT_EQ(TextOf(Row("music")), "100");
  Tap(Row("music", "plus"));  // already at the top
  EXPECT_FALSE(prefs().Has("setting_music")) << "only a change is written";
  // Three steps of ten take 100 to 70. The sources hold a fraction of one, so the stored 70
  // arrives as 0.7.
  for (int i = 0; i < 3; ++i) Tap(Row("music", "minus"));
  EXPECT_EQ(prefs().GetInt("setting_music"), 70);
  EXPECT_EQ(TextOf(Row("music")), "70");
  EXPECT_FLOAT_EQ(Source("Music")->volume, 0.7f) << "the playing music follows at once";
  EXPECT_FLOAT_EQ(Source("PressSound")->volume, 1.0f) << "sound effects keep theirs";
  // Ten taps already take 100 to 0; the last two must hold it there instead of going to -20.
  for (int i = 0; i < 12; ++i) Tap(Row("sound", "minus"));
  EXPECT_EQ(prefs().GetInt("setting_sound"), 0);
  EXPECT_FLOAT_EQ(Source("PressSound")->volume, 0.0f);
  EXPECT_FLOAT_EQ(Source("Music")->volume, 0.7f);
}

TEST_F(Settings, SwitchesAndTheCameraStepsWriteTheirKeys) {
  struct Case {
    const char* row;
    const char* key;
    int after;
    const char* shown;
  };
  // Recenter is the one switch here that starts on, so its first tap writes 0 and the others write
  // 1. The labels are Chinese because no language has been chosen yet.
  for (const Case& c : {Case{"fullscreen", "setting_fullscreen", 1, "开"}, Case{"recenter", "setting_recenter", 0, "关"},
                        Case{"largetext", "setting_largetext", 1, "开"},
                        Case{"pausefocus", "setting_pausefocus", 1, "开"}}) {
    SCOPED_TRACE(c.row);
    Tap(Row(c.row, "switch"));
    // The fallback of -1 tells a key that was never written from recenter's stored 0.
    EXPECT_EQ(prefs().GetInt(c.key, -1), c.after);
    EXPECT_EQ(TextOf(Row(c.row, "switch/label")), c.shown);
  }
  Tap(Row("camera", "plus"));
  EXPECT_EQ(prefs().GetInt("setting_camera"), 125);
  // From 125 the first four taps give 100, 75, 50 and 25; the other four must stay at the lower
  // end.
  for (int i = 0; i < 8; ++i) Tap(Row("camera", "minus"));
  EXPECT_EQ(prefs().GetInt("setting_camera"), 25);
  EXPECT_EQ(TextOf(Row("camera")), "25%");
}

TEST_F(Settings, TheLanguageButtonReWordsTheScreenAndTheValues) {
  EXPECT_EQ(TextOf(Row("language", "switch/label")), "中文");
  // Turned on before the language changes, so that a value word has to be translated along with
  // the fixed labels: 开 becomes On.
  Tap(Row("largetext", "switch"));
  Tap(Row("language", "switch"));
  t.Frames(1);
  EXPECT_EQ(prefs().GetString("setting_language"), "en");
  EXPECT_EQ(TextOf(Row("language", "switch/label")), "English");
  EXPECT_EQ(TextOf(Row("largetext", "switch/label")), "On");
  EXPECT_EQ(TextOf("Canvas/main1/play/label"), "Start game");
  Tap(Row("language", "switch"));
  t.Frames(1);
  EXPECT_EQ(TextOf("Canvas/main1/play/label"), "开始游戏");
  Tap("Canvas/SettingsPanel/box/close");
  EXPECT_FALSE(Shown("Canvas/SettingsPanel"));
}

// Runs on a bare preference store without a scene. Limits apply on reading, so a number out of
// range in the store still gives a usable value: 9000 reads as 400 and -3 as 0.
TEST(DeviceSettings, StoredValuesAreKeptToTheirRange) {
  eng::Log log;
  log.SetEcho(false);
  eng::PrefStore prefs(log);
  EXPECT_EQ(DeviceSettings::Get(prefs, DeviceSettings::kCamera), 100);
  prefs.SetInt("setting_camera", 9000);
  EXPECT_EQ(DeviceSettings::Get(prefs, DeviceSettings::kCamera), 400);
  prefs.SetString("setting_music", "loud");  // the wrong type reads as the default
  EXPECT_EQ(DeviceSettings::Get(prefs, DeviceSettings::kMusic), 100);
  prefs.SetInt("setting_recenter", -3);
  EXPECT_EQ(DeviceSettings::Get(prefs, DeviceSettings::kRecenter), 0);
  // A step goes to the next multiple of 25, not 25 further: 110 goes up to 125 or down to 100,
  // never to 135 or 85.
  EXPECT_EQ(SettingsPanel::CameraStep(110, 1), 125);
  EXPECT_EQ(SettingsPanel::CameraStep(110, -1), 100);
  EXPECT_EQ(SettingsPanel::CameraStep(400, 1), 400);
  // The language is a string preference outside the table that Find searches, so callers have to
  // expect null for such a key.
  EXPECT_EQ(DeviceSettings::Find("setting_language"), nullptr);
}

TEST(SystemLanguage, TheLocaleOfMessagesPicksIt) {
  struct Case {
    const char *all, *messages, *lang;
    std::vector<std::string> preferred;
    const char* want;
  };
  // The arguments outrank one another from left to right: in the fifth row the first one's English
  // beats Chinese in the other two. Languages other than Chinese give "en", as German does. The
  // preferred list does not override a plain C locale, and its first entry decides when it is
  // used.
  const Case cases[] = {
      {nullptr, nullptr, "zh_CN.UTF-8", {}, "zh"},
      {nullptr, nullptr, "en_GB.UTF-8", {}, "en"},
      {nullptr, nullptr, "de_DE.UTF-8", {}, "en"},
      {nullptr, "zh_TW.UTF-8", "en_US.UTF-8", {}, "zh"},
      {"en_US.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", {}, "en"},
      {"", "", "C.UTF-8", {"en_US"}, "zh"},  // the plain C locale: the default
      {nullptr, nullptr, "POSIX", {}, "zh"},
      {nullptr, nullptr, nullptr, {"en_US", "zh_CN"}, "en"},  // the platform's list
      {nullptr, nullptr, nullptr, {}, "zh"},
  };
  for (const Case& c : cases) {
    // A null lang is replaced by a dash because building a std::string from a null pointer is
    // undefined.
    SCOPED_TRACE(std::string(c.lang ? c.lang : "-") + " " + c.want);
    EXPECT_EQ(SystemLanguage(c.all, c.messages, c.lang, c.preferred), c.want);
  }
}

}  // namespace
