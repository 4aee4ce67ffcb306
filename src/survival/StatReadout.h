#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// Shows one of the city's stats as a number in the Text beside it, every
// frame: stat is "hp", "hungry", "water" or "money".
class StatReadout : public eng::Behaviour {
 public:
  std::string stat = "money";
  void Fields(eng::FieldVisitor& v) override { v("stat", stat); }
  void Update() override;
};
