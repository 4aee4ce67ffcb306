#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

// The navigation arrow: points at a random bin (mode 1) or passer-by (mode 2)
// until the player touches it, or at the shop keeper (3) or the waste buyer
// (4). The mode buttons call changedh; child 0 of each is its highlight.
class daohang : public eng::Behaviour {
 public:
  int dhstate = 1;
  eng::ObjectRef btn1, btn2, btn3, btn4;
  std::vector<std::string> lajilist = {"lajixiang1", "lajixiang2", "lajixiang3", "lajixiang4", "lajitong1",
                                       "lajitong2",  "lajitong3",  "lajitong4",  "lajitong5",  "lajitong6"};
  std::vector<std::string> peoplelist = {"tyrantman", "workman", "beautywoman", "youngman", "youngwoman", "oldman"};
  bool newstate = true;
  eng::ObjectRef laji;

  void Fields(eng::FieldVisitor& v) override;
  void Update() override;
  void changedh(int a);

 private:
  static void Highlight(const eng::ObjectRef& button, bool on);
};
