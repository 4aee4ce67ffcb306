/*
 * Drives the main menu: Start brings the music and the sound button in line with the stored
 * "Sound" value, and the button handlers change scene, open store pages or quit. The preference is
 * the state shared with the other story screens, which silence their music when it is 0.
 */
#include "story/MainMenu.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/world/AudioSource.h"
#include "story/Screens.h"

namespace {

// The text is added to the end of the developer page's address. An unmatched value gives "", and
// More then opens nothing.
const char* MemberName(DevName name) {
  switch (name) {
    case DevName::larkspurworks:
      return "larkspurworks";
  }
  return "";
}

}  // namespace

void MainMenu::Fields(eng::FieldVisitor& v) {
  v("loading", loading);
  v("developerPage", developerPage);
  v("appPage", appPage);
  v("packageId", packageId);
  v("crossPromoPage", crossPromoPage);
}

void MainMenu::Start() {
  engine().SetTimeScale(1);
  // The flag is static, so each run of the program begins with sound on, even if 0 was stored in
  // the run before. Coming back to the menu later in the same run keeps the player's choice.
  if (soundIsFirstTime) {
    engine().prefs().SetInt("Sound", 1);
    soundIsFirstTime = false;
  }
  eng::AudioSource* music = BGSound(engine());
  bool on = engine().prefs().GetInt("Sound") == 1;
  if (music) {
    if (on) music->Play();
    else music->Stop();
  }
  ShowSprite(on ? "on" : "off");
}

void MainMenu::Update() {
  if (engine().input().GetKey("escape")) engine().app().Quit();
}

void MainMenu::Play() { StartRoutine(LoadBehindOverlay(*this, loading, "ModeSelection", true)); }

void MainMenu::More() {
  std::string name = MemberName(accountName);
  if (name == "larkspurworks") engine().storePages().Open(developerPage + name);
}

void MainMenu::RateUs() { engine().storePages().Open(appPage + packageId); }

void MainMenu::CrossPromo() { engine().storePages().Open(crossPromoPage); }

void MainMenu::Quit() { engine().app().Quit(); }

void MainMenu::Sound_On_Off() {
  int sound = engine().prefs().GetInt("Sound");
  // A value other than 0 or 1 has no opposite, so the press is ignored.
  if (sound != 0 && sound != 1) return;
  bool on = sound == 0;
  // From 1 the press stores 0, sets the volume to 0 and stops the music; the next one reverses all
  // three.
  engine().prefs().SetInt("Sound", on ? 1 : 0);
  engine().SetVolume(on ? 1 : 0);
  if (eng::AudioSource* music = BGSound(engine())) {
    if (on) music->Play();
    else music->Stop();
  }
  ShowSprite(on ? "on" : "off");
}

void MainMenu::ShowSprite(const char* sprite) {
  if (eng::Object* button = engine().Find("Btn_Sound"))
    if (auto* image = button->Get<eng::Image>()) image->sprite = sprite;
}

CURBSIDE_CLASS(MainMenu, c.op("Play", &MainMenu::Play)
                             .op("More", &MainMenu::More)
                             .op("RateUs", &MainMenu::RateUs)
                             .op("Quit", &MainMenu::Quit)
                             .op("Sound_On_Off", &MainMenu::Sound_On_Off)
                             .op("CrossPromo", &MainMenu::CrossPromo););
