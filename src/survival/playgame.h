#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The survival stats of the city: health, satiety, thirst level and money.
// Satiety and thirst fall by 1 every 5 s and cost health at 0; health 0 is
// death, and the game-over scene follows 2 s later. Every change shows a
// floating read-out, may open a notice, and is written to the player state
// at once.
class playgame : public eng::Behaviour {
 public:
  static inline eng::Ref<playgame> _instance;

  int hp = 100, hungry = 100, water = 100, money = 0;
  float time = 0;  // seconds since the last decay step
  eng::ObjectRef hpimage;  // the hurt flash
  eng::ObjectRef hptext, hungrytext, watertext, moneytext;
  eng::ObjectRef animator;  // the player body, with its Animator
  eng::ObjectRef hp50panel, hungry50panel, water50panel;
  eng::ObjectRef hp100panel, hungry100panel, water100panel;

  // What ended the last run: health lost to harm, or to hunger or thirst at 0.
  enum class Death { Health, Hunger, Thirst };
  static inline Death lastDeath = Death::Health;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void addhp(int num);
  void addhungry(int num);
  void addwater(int num);
  void addmoney(int num);

  void showhptext(int num);
  void showhungrytext(int num);
  void showwatertext(int num);
  void showmoneytext(int num);
  void closehptext();
  void closehungrytext();
  void closewatertext();
  void closemoneytext();
  void closehpimage();

  void GameOver();
  void showad();
  void hidebanner();
  void closepanel(eng::ObjectRef panel);

 private:
  // addhungry and addwater: the same rule on another value and key.
  void AddNeed(int& value, int num, void (playgame::*show)(int), const eng::ObjectRef& panel50,
               const eng::ObjectRef& panel100, const char* key);
  // Shows `num` on a read-out ("+3", "-1", "0") for 2 s, coloured when `colour`.
  void ShowAmount(const eng::ObjectRef& text, int num, bool colour, const char* close);
  Death harm_ = Death::Health;  // what the health lost now is lost to
};
