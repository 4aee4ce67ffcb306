#pragma once
#include <memory>
#include <string>

#include "../survival/CityTest.h"
#include "engine/ui/Image.h"
#include "inventory/BagData.h"
#include "inventory/BagItem.h"
#include "inventory/BagItemGrid.h"
#include "inventory/bag.h"
#include "inventory/propinfo.h"
#include "survival/Audio.h"

// The city with the bag open: cells by index, what the store holds, and the
// pointer as a player moves it.
class BagCity : public CityTest {
 protected:
  void OpenBag(const std::string& bagdata = "") {
    if (!bagdata.empty()) prefs().SetString("bagdata", bagdata);
    EnterCity();
    Tap("Canvas/GamePanel/bagbutton");
  }
  bag& TheBag() { return *bag::_instance.get(); }
  static std::string CellPath(int i) { return "Canvas/bag/grid/cell" + std::to_string(i); }
  BagItemGrid& Cell(int i) { return *At(CellPath(i))->Get<BagItemGrid>(); }
  // "id x num" of a cell, "-" when empty.
  std::string Stack(int i) {
    BagItemGrid& c = Cell(i);
    return c.id == 0 ? "-" : std::to_string(c.id) + "x" + std::to_string(c.num);
  }
  // The picture of a cell's icon; "none" without one.
  std::string Icon(int i) {
    BagItem* icon = Cell(i).Icon();
    return icon ? icon->object().Get<eng::Image>()->sprite : "none";
  }
  BagCells Stored() { return FromBagData(prefs().GetString("bagdata")).cells; }
  // A catalogue entry changed for the test, before any cell holds it.
  void Entry(const ObjectInfo& info) {
    propinfo::_instance->objectInfoDict[info.id] = std::make_shared<const ObjectInfo>(info);
  }

  glm::vec2 Centre(const std::string& path, glm::vec2 canvasOffset = {0, 0}) {
    eng::UiBox box;
    EXPECT_TRUE(eng::BoxOf(e(), *At(path), &box)) << path;
    return eng::ToScreen(e().screen(), (box.min + box.max) * 0.5f + canvasOffset);
  }
  // Press at `from`, move to `to` in a few steps, release there.
  void DragTo(glm::vec2 from, glm::vec2 to) {
    Events(e()).PointerDown(from);
    t.Frames(1);
    for (int i = 1; i <= 4; ++i) {
      Events(e()).PointerMove(from + (to - from) * (float(i) / 4));
      t.Frames(1);
    }
    Events(e()).PointerUp(to);
    t.Frames(1);
  }
  int Count(const std::string& parent, const std::string& name) {
    int n = 0;
    for (auto& c : At(parent)->children()) n += c->name() == name && !c->destroyed();
    return n;
  }
};
