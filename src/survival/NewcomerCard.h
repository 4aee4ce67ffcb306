#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

// The card a new game opens the city with: the goal, and where food, water
// and money come from. A new game in a slot arms it (the device key
// "newcomerN" of slot N at 1); it shows on entering the city while armed,
// and one tap anywhere puts it away for good (the key at 2). Games from
// before the card never see it.
class NewcomerCard : public eng::Behaviour {
 public:
  static std::string KeyFor(int slot) { return "newcomer" + std::to_string(slot); }
  eng::ObjectRef card;  // hidden in the layout
  void Fields(eng::FieldVisitor& v) override { v("card", card); }
  void Start() override;
  void dismiss();
};
