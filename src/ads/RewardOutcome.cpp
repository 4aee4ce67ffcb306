/*
 * Maps a reward code to the object, class and operation that pay it, then finds the live behaviour
 * for that row. FindRewardOutcome does the lookup; its row goes to FindPayer, together with the
 * asker's object, which only ViewNode rows use.
 */
#include "ads/RewardOutcome.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace {

using Target = RewardOutcome::Target;

const std::vector<RewardOutcome>& Table() {
  // Built once and never changed, so the row pointers handed out stay valid after the call.
  static const std::vector<RewardOutcome> table = {
      {1, Target::OfClass, "", "playgame", "addmoney", {200}},
      {2, Target::Named, "laji1(Clone)", "laji", "viewsuccess", {}},
      {3, Target::Named, "laji2(Clone)", "laji2", "viewsuccess", {}},
      {4, Target::Named, "DialogManager", "DiaLogManager", "shuaxin", {}},
      {5, Target::Bridge, "", "", "", {}},
      {6, Target::Named, "Canvas", "Main", "fuhuosuccess", {}},
      {7, Target::ViewNode, "", "zaixianjiangli", "viewsuccess", {}},
      {8, Target::ViewNode, "", "meirjiangli", "viewsuccess", {}},
      {9, Target::ViewNode, "", "qidaopanel", "viewmoneysuccess", {}},
      {10, Target::ViewNode, "", "qidaopanel", "viewitemsuccess", {}},
      {11, Target::ViewNode, "", "qidaopanel", "againsuccess", {}},
  };
  return table;
}

}  // namespace

const RewardOutcome* FindRewardOutcome(int code) {
  for (const RewardOutcome& row : Table())
    if (row.code == code) return &row;
  return nullptr;
}

eng::Behaviour* FindPayer(eng::Engine& engine, const RewardOutcome& row, eng::Object* viewnode) {
  eng::Object* target = nullptr;
  switch (row.target) {
    // A Bridge row has no behaviour to find, so null here does not mean that a payer has gone.
    case Target::Bridge: return nullptr;
    case Target::OfClass: target = engine.FindWithClass(row.cls); break;
    case Target::Named: target = engine.Find(row.object); break;
    case Target::ViewNode: target = viewnode; break;
  }
  return target ? target->GetByClass(row.cls) : nullptr;
}
