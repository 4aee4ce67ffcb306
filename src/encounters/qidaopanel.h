#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The begging panel: the outcome of a begging or robbing choice on one of
// three pages (money, an item, nothing), taken with a button, doubled after
// a rewarded video, or left. A video can also let the player beg again.
class qidaopanel : public eng::Behaviour {
 public:
  eng::ObjectRef moneynum;  // the money page's amount
  int itemid = 0;           // the item page's item

  // A page has just been shown for a new encounter (DiaLogManager::showqidao).
  void Opened() { asked_ = 0; }

  void Fields(eng::FieldVisitor& v) override {
    v("moneynum", moneynum);
    v("itemid", itemid);
  }

  void likai();
  void getmoney();
  void get2money();
  void viewmoneysuccess();
  void getitem();
  void getitem2();
  void viewitemsuccess();
  void againqitao();
  void againsuccess();
  void zaiciqidao();

 private:
  int Amount() const;
  void Hide();
  // Asks for the rewarded video of outcome `code` for this encounter.
  void Ask(int code);
  // True once for the video asked for while this encounter is on screen.
  bool Answered(int code);
  int asked_ = 0;  // the outcome of the video asked for this encounter; 0: none
};
