/*
 * Draws the city's overlay from the shared playgame stats and answers its buttons. Update polls
 * playgame::_instance once a frame, so the stats need not report changes, and then reads the
 * gamepad, which goes through the same methods as the on-screen buttons. Several handlers request
 * an interstitial or a sound before they move, show or create a panel or load a scene. The open
 * state lives in the panels themselves: the bag's position and the pause panel's active flag.
 */
#include "survival/GamePanel.h"

#include "ads/AdBridge.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "survival/Audio.h"
#include "survival/ShownName.h"
#include "survival/playgame.h"

void GamePanel::Fields(eng::FieldVisitor& v) {
  v("pausepanel", pausepanel);
  v("bag", bag);
  v("hpnum", hpnum);
  v("hungrynum", hungrynum);
  v("waternum", waternum);
  v("pname", pname);
}

void GamePanel::Start() {
  if (eng::Object* o = pname.get())
    if (auto* t = o->Get<eng::Text>()) t->text = ShownName(engine().prefs().GetString("playername"));
}

void GamePanel::Update() {
  playgame* stats = playgame::_instance.get();
  // Without a playgame the pips keep their last state, and the gamepad is not read either.
  if (!stats) return;
  // Health keeps one pip lit at 0, while satiety and thirst go dark.
  Pips(hpnum, stats->hp, false);
  Pips(hungrynum, stats->hungry, true);
  Pips(waternum, stats->water, true);
  PadButtons();
}

// A gamepad's Y opens and closes the bag, Start the pause panel, as their
// buttons on screen do.
void GamePanel::PadButtons() {
  const eng::Input& in = engine().input();
  if (in.GetKeyDown("pad_y")) {
    eng::Object* b = bag.get();
    // The bag is moved, not deactivated, and counts as open when x is exactly 0; the exact test
    // works because openBag writes 0 and closeBag 3000.
    if (b && b->localPosition.x == 0) closeBag();
    else openBag();
  }
  if (in.GetKeyDown("pad_start")) {
    eng::Object* p = pausepanel.get();
    if (p && p->activeSelf()) continuegame();
    else clickpause();
  }
}

// Pip i is lit while i <= value / 10, so 1 to 9 light one and 90 to 100 all ten.
void GamePanel::Pips(const eng::ObjectRef& row, int value, bool noneAtZero) {
  eng::Object* r = row.get();
  if (!r) return;
  // For 45, value / 10 is 4, so pips 0 to 4 light, five in all; at 0 pip 0 would still light,
  // which noneAtZero prevents.
  for (int i = 0; i < 10; ++i)
    if (eng::Object* pip = r->child(size_t(i)))
      if (eng::Object* lit = pip->child(0)) lit->SetActive(i <= value / 10 && !(noneAtZero && value == 0));
}

void GamePanel::openBag() {
  AdBridge::Interstitial("main");
  Audio::Sound(6);
  if (eng::Object* b = bag.get()) b->localPosition = {0, 0, 0};
}

void GamePanel::closeBag() {
  Audio::Sound(1);
  if (eng::Object* b = bag.get()) b->localPosition = {3000, 0, 0};
}

void GamePanel::clickpause() {
  AdBridge::Interstitial("noshow");
  Audio::Sound(1);
  if (eng::Object* p = pausepanel.get()) p->SetActive(true);
}

void GamePanel::continuegame() {
  AdBridge::Interstitial("main");
  Audio::Sound(1);
  if (eng::Object* p = pausepanel.get()) p->SetActive(false);
}

void GamePanel::replay() {
  AdBridge::Interstitial("main");
  Audio::Sound(1);
  engine().LoadScene("game");
}

void GamePanel::main() {
  AdBridge::Interstitial("main");
  Audio::Sound(1);
  engine().LoadScene("Main");
}

// Puts a new copy of the prefab at the canvas's local origin; the interstitial is requested even
// when there is no canvas.
void GamePanel::CreatePanel(const char* prefab) {
  AdBridge::Interstitial("main");
  if (eng::Object* canvas = engine().Find("Canvas"))
    if (eng::Object* panel = engine().Instantiate(prefab, canvas)) panel->localPosition = {0, 0, 0};
}

void GamePanel::createlaji1() { CreatePanel("laji1"); }

void GamePanel::createlaji2() { CreatePanel("laji2"); }

void GamePanel::viewmoney() { AdBridge::RewardedVideo(1); }

CURBSIDE_CLASS(GamePanel, c.op("openBag", &GamePanel::openBag)
                              .op("closeBag", &GamePanel::closeBag)
                              .op("clickpause", &GamePanel::clickpause)
                              .op("continuegame", &GamePanel::continuegame)
                              .op("replay", &GamePanel::replay)
                              .op("main", &GamePanel::main)
                              .op("createlaji1", &GamePanel::createlaji1)
                              .op("createlaji2", &GamePanel::createlaji2)
                              .op("viewmoney", &GamePanel::viewmoney););
