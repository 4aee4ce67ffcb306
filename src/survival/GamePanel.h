#pragma once
#include "engine/core/Behaviour.h"

// The city's screen overlay: the player's name, three rows of ten pips for
// health, satiety and thirst, the bag button, the pause panel and the
// 200-money video.
class GamePanel : public eng::Behaviour {
 public:
  eng::ObjectRef pausepanel;
  eng::ObjectRef bag;  // the bag panel, moved into and out of view
  eng::ObjectRef hpnum, hungrynum, waternum;  // ten pips each; a pip's child 0 is its lit part
  eng::ObjectRef pname;

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  void openBag();
  void closeBag();
  void clickpause();
  void continuegame();
  void replay();
  void main();
  void createlaji1();
  void createlaji2();
  void viewmoney();

 private:
  void Pips(const eng::ObjectRef& row, int value, bool noneAtZero);
  void PadButtons();
  void CreatePanel(const char* prefab);
};
