#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Ref.h"
#include "scavenging/BinString.h"

class lajiGrid;

// What the two search panels share (`laji` for a trash box, `laji2` for a
// trash can): a grid of covered cells, restored from the bin string under
// the bin's key or drawn afresh (the traps at once, the items 0.2 s later),
// stored again when the panel is closed.
//
// The panel takes its bin key once, at creation, from the touched object
// (`player::_instance->coller`) when that is a bin of its kind; with none,
// it draws afresh and stores nothing.
class SearchPanel : public eng::Behaviour {
 public:
  eng::ObjectRef gridList;                   // the cells' container, children in position order
  std::vector<eng::ObjectRef> itemGridList;  // the same cells, each with a lajiGrid
  std::vector<int> mNumberList;              // trap positions drawn so far
  int rangeNubers = 0;                       // the last drawn trap position
  eng::ObjectRef currxj;                     // the trap counter, a number in a text
  eng::ObjectRef fulltxt;                    // the notice that the bag has no room
  std::string key;                           // the bin key; empty: nothing is stored

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override { Prepare(); }

  void checkNumber();
  void createitem();
  void closelaji();
  void shuaxin();
  void viewsuccess();
  void hidefulltxt();

  // Restores the cells and the counter from stored contents.
  void showoldlaji(const BinContents& contents);
  // The set-up, once: restores the bin or draws it afresh.
  void Prepare();
  // Draws the items now when they are still due.
  void EnsureItems();
  void LowerCounter();
  void BagFull();
  bool closed() const { return closed_; }
  // The cells as the bin string holds them.
  BinContents Contents() const;
  lajiGrid* Cell(size_t i) const;

 protected:
  SearchPanel(int traps, const char* resource, int outcome, std::span<const std::string_view> keys)
      : traps_(traps), resource_(resource), outcome_(outcome), keys_(keys) {}

 private:
  int traps_;
  const char* resource_;  // the prefab a refresh opens again
  int outcome_;           // the rewarded-video outcome of a refresh
  std::span<const std::string_view> keys_;  // the bin keys of this kind
  bool prepared_ = false, itemsDue_ = false, closed_ = false;
};

// The operations both panels answer to by name, for their registrations:
//   CURBSIDE_CLASS(laji, SearchPanelOps(c);)
template <class T>
void SearchPanelOps(eng::ClassBuilder<T>& c) {
  c.op("checkNumber", &SearchPanel::checkNumber)
      .op("createitem", &SearchPanel::createitem)
      .op("closelaji", &SearchPanel::closelaji)
      .op("shuaxin", &SearchPanel::shuaxin)
      .op("viewsuccess", &SearchPanel::viewsuccess)
      .op("hidefulltxt", &SearchPanel::hidefulltxt);
}
