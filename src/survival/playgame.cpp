/*
 * Keeps the city's four stats, applies changes to them and carries out the consequences. Update
 * drives the decay through addhungry and addwater, which share AddNeed; a need at 0 passes the
 * loss on to addhp, and health at 0 leads to GameOver by a delayed call. The add methods change
 * the value, show the amount and write the result to the preferences, from which Start loads it.
 * harm_ tells addhp the cause of a loss, and lastDeath carries it into the next scene.
 */
#include "survival/playgame.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ads/AdBridge.h"
#include "engine/world/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "survival/Audio.h"

namespace {

// value + num held at the int range: a damaged stored value must not wrap
// around (or overflow) when something is added to it.
int Add(int value, int num) {
  // Widening one operand makes the sum 64-bit: 2147483640 + 100 is computed in full and then held
  // at 2147483647.
  const std::int64_t sum = std::int64_t(value) + num;
  return int(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void playgame::Fields(eng::FieldVisitor& v) {
  v("hp", hp);
  v("hungry", hungry);
  v("water", water);
  v("money", money);
  v("time", time);
  v("hpimage", hpimage);
  v("hptext", hptext);
  v("hungrytext", hungrytext);
  v("watertext", watertext);
  v("moneytext", moneytext);
  v("animator", animator);
  v("hp50panel", hp50panel);
  v("hungry50panel", hungry50panel);
  v("water50panel", water50panel);
  v("hp100panel", hp100panel);
  v("hungry100panel", hungry100panel);
  v("water100panel", water100panel);
}

// GamePanel, StatReadout and StatSound reach the stats through this reference.
void playgame::Awake() { _instance = eng::Ref<playgame>(std::static_pointer_cast<playgame>(shared_from_this())); }

void playgame::Start() {
  AdBridge::Interstitial("main");
  AdBridge::HideBanner();
  eng::PrefStore& prefs = engine().prefs();
  // Stored values replace those the members held; a missing key gives full stats and no money.
  money = prefs.GetInt("money", 0);
  hp = prefs.GetInt("hp", 100);
  hungry = prefs.GetInt("hungry", 100);
  water = prefs.GetInt("water", 100);
}

void playgame::Update() {
  time += engine().time().deltaTime;
  if (time >= 5.0f) {
    addhungry(-1);
    addwater(-1);
    // The surplus is dropped, so one long frame of 12 s still costs a single point of each.
    time = 0;
  }
}

void playgame::addhp(int num) {
  const int old = hp;
  hp = Add(hp, num);
  showhptext(num);
  // A real drop flashes the image; healing or a change of 0 does not.
  if (hp < old) {
    engine().log().Info("显示");
    eng::Show(hpimage, true);
    Invoke("closehpimage", 1);
  }
  if (hp <= 0) {
    // Clamped before the write at the end, so the stored health stays between 0 and 100.
    hp = 0;
    Audio::Sound(28);
    if (eng::Object* body = animator.get())
      if (auto* a = body->Get<eng::Animator>()) a->SetInteger("state", 7);
    // Read while AddNeed still has harm_ set to hunger or thirst; harm from elsewhere finds it at
    // Health.
    lastDeath = harm_;
    engine().log().Info("游戏结束");
    Invoke("GameOver", 2);
  } else if (hp >= 100) {
    hp = 100;
    AdBridge::Interstitial("main");
    eng::Show(hp100panel, true);
  } else if (hp == 50) {
    // The value must land on 50 exactly: 51 - 1 opens the panel, 55 - 10 goes past it.
    AdBridge::Interstitial("main");
    eng::Show(hp50panel, true);
  }
  engine().prefs().SetInt("hp", hp);
}

void playgame::AddNeed(int& value, int num, void (playgame::*show)(int), const eng::ObjectRef& panel50,
                       const eng::ObjectRef& panel100, const char* key) {
  value = Add(value, num);
  (this->*show)(num);
  if (value <= 0) {
    value = 0;
    // The address tells which member was passed, so value must refer to hungry or water itself,
    // not to a copy. addhp runs in full before harm_ is reset, so a death in it records the right
    // cause.
    harm_ = &value == &hungry ? Death::Hunger : Death::Thirst;
    addhp(-1);
    harm_ = Death::Health;
    Audio::Sound(33);
  } else if (value >= 100) {
    AdBridge::Interstitial("main");
    eng::Show(panel100, true);
    value = 100;
  } else if (value == 50) {
    AdBridge::Interstitial("main");
    eng::Show(panel50, true);
  }
  engine().prefs().SetInt(key, value);
}

void playgame::addhungry(int num) {
  AddNeed(hungry, num, &playgame::showhungrytext, hungry50panel, hungry100panel, "hungry");
}

void playgame::addwater(int num) {
  AddNeed(water, num, &playgame::showwatertext, water50panel, water100panel, "water");
}

void playgame::addmoney(int num) {
  // Starts from the stored amount, not the member, so money written to the preferences elsewhere
  // since the last change is kept.
  money = Add(engine().prefs().GetInt("money", 0), num);
  showmoneytext(num);
  // The bag redraws its money read-out every frame by itself.
  engine().prefs().SetInt("money", money);
}

// `close` names the method that hides this read-out; the string has to match an op registered at
// the end.
void playgame::ShowAmount(const eng::ObjectRef& text, int num, bool colour, const char* close) {
  if (eng::Object* o = text.get()) {
    if (auto* t = o->Get<eng::Text>()) {
      t->text = num >= 1 ? "+" + std::to_string(num) : std::to_string(num);
      // 0 is coloured like a loss: red, and shown without a sign.
      if (colour) t->color = num >= 1 ? eng::Color(0, 1, 0, 1) : eng::Color(1, 0, 0, 1);
    }
    o->SetActive(true);
  }
  Invoke(close, 2);
}

void playgame::showhptext(int num) {
  if (num <= 0) Audio::Sound(34);
  ShowAmount(hptext, num, true, "closehptext");
}

void playgame::showhungrytext(int num) { ShowAmount(hungrytext, num, true, "closehungrytext"); }

void playgame::showwatertext(int num) { ShowAmount(watertext, num, true, "closewatertext"); }

void playgame::showmoneytext(int num) { ShowAmount(moneytext, num, false, "closemoneytext"); }

void playgame::closehptext() { eng::Show(hptext, false); }

void playgame::closehungrytext() { eng::Show(hungrytext, false); }

void playgame::closewatertext() { eng::Show(watertext, false); }

void playgame::closemoneytext() { eng::Show(moneytext, false); }

void playgame::closehpimage() { eng::Show(hpimage, false); }

void playgame::GameOver() {
  AdBridge::Interstitial("noshow");
  engine().LoadScene("GameOver");
}

void playgame::showad() { AdBridge::Interstitial("main"); }

void playgame::hidebanner() { AdBridge::HideBanner(); }

void playgame::closepanel(eng::ObjectRef panel) {
  AdBridge::HideBanner();
  eng::Show(panel, false);
}

CURBSIDE_CLASS(playgame, c.op("addhp", &playgame::addhp)
                             .op("addhungry", &playgame::addhungry)
                             .op("addwater", &playgame::addwater)
                             .op("addmoney", &playgame::addmoney)
                             .op("showhptext", &playgame::showhptext)
                             .op("showhungrytext", &playgame::showhungrytext)
                             .op("showwatertext", &playgame::showwatertext)
                             .op("showmoneytext", &playgame::showmoneytext)
                             .op("closehptext", &playgame::closehptext)
                             .op("closehungrytext", &playgame::closehungrytext)
                             .op("closewatertext", &playgame::closewatertext)
                             .op("closemoneytext", &playgame::closemoneytext)
                             .op("closehpimage", &playgame::closehpimage)
                             .op("GameOver", &playgame::GameOver)
                             .op("showad", &playgame::showad)
                             .op("hidebanner", &playgame::hidebanner)
                             .op("closepanel", &playgame::closepanel););
