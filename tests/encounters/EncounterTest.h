#pragma once
#include <string>

#include "../survival/CityTest.h"
#include "control/player.h"
#include "encounters/DiaLogManager.h"
#include "encounters/qidaopanel.h"
#include "engine/world/Animator.h"

// The city with its people, entered from the menu; the player touches a
// person, talks and taps a choice as a player would. The random draws of a
// choice are fixed by seeding the engine's source just before the tap.
class EncounterTest : public CityTest {
 protected:
  static constexpr const char* kPanel = "Canvas/DialogManager/dialogpanel";
  static constexpr const char* kLine = "Canvas/DialogManager/dialogpanel/box/line";
  static constexpr const char* kBtn1 = "Canvas/DialogManager/dialogpanel/box/btn1";
  static constexpr const char* kBtn2 = "Canvas/DialogManager/dialogpanel/box/btn2";
  static constexpr const char* kClose = "Canvas/DialogManager/dialogpanel/box/close";
  static constexpr const char* kBegging = "Canvas/DialogManager/qidaopanel";

  void SetUp() override {
    for (const char* key : {"hp", "hungry", "water"}) prefs().SetInt(key, 100);
    EnterCity();
  }
  DiaLogManager& Manager() { return *DiaLogManager::_instance.get(); }
  qidaopanel& Panel() { return *At(kBegging)->Get<qidaopanel>(); }
  eng::Object& Body() { return *At("Player"); }
  // Touches the person at `path` (leaving whoever was touched) and talks
  // with the talk button; the thug, who has none, speaks up himself.
  void TalkTo(const std::string& path) {
    if (eng::Object* before = player::_instance->coller.get()) e().EndContact(Body(), *before);
    e().BeginContact(Body(), *At(path));
    if (Shown("Canvas/ControlPad/attack2")) Tap("Canvas/ControlPad/attack2");
    else Manager().showdialog();
  }
  void Leave(const std::string& path) { e().EndContact(Body(), *At(path)); }
  std::string Label1() { return TextOf(std::string(kBtn1) + "/label"); }
  std::string Label2() { return TextOf(std::string(kBtn2) + "/label"); }
  // The first seed whose first draw from 1 to 10 is `r`.
  static uint64_t SeedFor(int r) {
    for (uint64_t s = 1;; ++s)
      if (eng::RandomSource(s).Range(1, 10) == r) return s;
  }
  // Taps a choice with the first draw r; `draws` follows the same sequence.
  void Choose(const char* button, int r, eng::RandomSource* draws = nullptr) {
    uint64_t s = SeedFor(r);
    t.random.Seed(s);
    if (draws) {
      draws->Seed(s);
      draws->Range(1, 10);
    }
    Tap(button);
  }
  // The shown page of the begging panel, -1 when it is hidden.
  int Page() {
    if (!Shown(kBegging)) return -1;
    for (int i = 0; i < 3; ++i)
      if (At(kBegging)->child(i)->shown()) return i;
    return -1;
  }
  std::string Amount() { return TextOf(std::string(kBegging) + "/money/amount"); }
  int Param(const std::string& path, const char* name) { return At(path)->Get<eng::Animator>()->GetInteger(name); }
  // Runs `seconds` one-second frames, the player kept fed (no notice comes
  // up over the buttons).
  void Pass(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      t.Frames(1, 1.0f);
      stats().hungry = stats().water = 100;
    }
  }
  void VideoFinished() { e().FindWithClass("AdBridge")->Send("viewsuccess"); }
};
