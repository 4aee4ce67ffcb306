#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class BagItemGrid;
struct ObjectInfo;

// The item use panel opened by tapping an icon. Children by index: 1 use,
// 2 throw away, 3 close, 4 name, 5 description, 6 what it gives. Using food
// tells what it gave in a city notice. Its buttons act on the cell
// and item of the tap, and only while that cell still holds that item (a
// drag or a sale may have changed it since).
class useproppanel : public eng::Behaviour {
 public:
  eng::ObjectRef grid;  // the cell it was opened for
  int id = 0;           // the item it was opened for

  void Fields(eng::FieldVisitor& v) override {
    v("grid", grid);
    v("id", id);
  }

  // Shows the entry of the tapped cell; waste has no use button.
  void Open(BagItemGrid& cell, const ObjectInfo& entry);
  void use();
  void throwaway();
  void close();

 private:
  BagItemGrid* Held() const;
};
