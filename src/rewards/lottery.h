#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The scratch ticket "caipiao": three distinct winning numbers, ticket cells
// with a number and a prize each, and the check that pays every cell whose
// number is a winning one. A ticket pays once.
class lottery : public eng::Behaviour {
 public:
  eng::ObjectRef zhongjiang;    // the three winning-number texts (children 0 to 2)
  eng::ObjectRef suiji;         // the ticket cells: number texts, child 0 the prize text
  std::vector<int> num;         // the winning numbers, in drawing order
  int coin = 0;                 // prize money summed by the check
  eng::ObjectRef nojiangpanel;  // shown when the ticket wins nothing

  void Fields(eng::FieldVisitor& v) override {
    v("zhongjiang", zhongjiang);
    v("suiji", suiji);
    v("coin", coin);
    v("nojiangpanel", nojiangpanel);
  }
  void Start() override;

  void CreatRandom();
  void createimage();
  void checkzj();
  void closepanel(eng::ObjectRef panel);
  void close();

  // The prize text of a draw p in 1..6342 ("10000￥" … "10￥").
  static const char* PrizeText(int p);

 private:
  // Calls `each(cell, number)` for every cell and winning number whose texts agree.
  template <class F>
  void ForEachMatch(F each);
  bool checked_ = false;
};
