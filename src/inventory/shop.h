#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The shop keeper's panel: the player's money, one row per item on sale, and
// a line under them that says what the chosen row's item gives (the chosen
// row shows its child "chosen").
class shop : public eng::Behaviour {
 public:
  eng::ObjectRef moneynum;
  eng::ObjectRef content;  // the rows
  eng::ObjectRef detailname, detaileffect;

  void Fields(eng::FieldVisitor& v) override {
    v("moneynum", moneynum);
    v("content", content);
    v("detailname", detailname);
    v("detaileffect", detaileffect);
  }
  void Update() override;

  // Shows the panel (the shop keeper's dialogue opens it), the first row chosen.
  void open();
  void close();
  // Says what item `id` gives: a row's controls choose their row.
  void Choose(int id);
};
