#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace eng {
class Image;
}
class SearchPanel;

// One cell of a search panel. Child 0 is its picture (none: an empty cell;
// the trap picture "image/5"; or the item's icon), child 1 its cover, which
// takes the taps (`zhedang`).
class lajiGrid : public eng::Behaviour {
 public:
  int id = 0;           // the item of the cell; 0 when empty or a trap
  int zedangimage = 0;  // 1 once the cover is gone

  void Fields(eng::FieldVisitor& v) override {
    v("id", id);
    v("zedangimage", zedangimage);
  }

  // Draws the cell's content unless it already shows a picture (a trap).
  void add();
  // One chance in ten of an item, drawn by the loot table; else empty.
  void additem();
  // Shows the icon of item `itemId` (nothing for an id the catalogue lacks).
  void SetIconName(int itemId);
  void ShowTrap();
  void closezdimage();
  // The tap on the cover: uncovers the cell; a trap costs 3 health, an item
  // goes into the bag. An item the bag has no room for stays covered.
  void Reveal();

  // The picture's name: the last part of its sprite path ("5" for the trap);
  // empty when the cell shows none.
  std::string PictureName() const;
  bool IsTrap() const { return PictureName() == "5"; }

 private:
  void ShowPicture(const std::string& sprite);
  eng::Image* Picture() const;
  SearchPanel* Panel() const;
};
