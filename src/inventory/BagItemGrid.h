#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "inventory/ObjectInfo.h"

class BagItem;

// One cell of the bag: a stack of one item (id and count) or empty (id 0).
// A filled cell holds the item's icon as its second child; the count label
// shows only while the cell holds a stack.
class BagItemGrid : public eng::Behaviour {
 public:
  int id = 0;
  int num = 0;
  eng::ObjectRef numLabel;
  std::shared_ptr<const ObjectInfo> info;  // the catalogue entry of id; null when empty

  void Fields(eng::FieldVisitor& v) override {
    v("id", id);
    v("num", num);
    v("numLabel", numLabel);
  }

  // The cell holds `num` pieces of `id`; its icon shows the item.
  void SetId(int id, int num);
  // Empty in data only; the icon has been moved away by the caller.
  void CleanrInfo();
  // Adds `num` (may be negative); the cell empties when the count reaches 0.
  void PlusNum(int num);
  // Empties the cell, removes its icon and recounts the bag's weight; the
  // caller writes the bag.
  void disprop();
  // Uses one piece: food feeds, a lottery ticket opens a scratch ticket.
  void useprop(int id);

  // The cell's item icon; null when it has none.
  BagItem* Icon() const;

 private:
  void ShowCount(bool shown);
};
