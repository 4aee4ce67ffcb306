#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The shop keeper's panel: the player's money and one row per item on sale.
class shop : public eng::Behaviour {
 public:
  eng::ObjectRef moneynum;
  eng::ObjectRef content;  // the rows

  void Fields(eng::FieldVisitor& v) override {
    v("moneynum", moneynum);
    v("content", content);
  }
  void Update() override;

  // Shows the panel (the shop keeper's dialogue opens it).
  void open();
  void close();
};
