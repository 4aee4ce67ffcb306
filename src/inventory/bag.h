#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class BagItemGrid;

// The player's bag: 25 cells of stacks, the weight and money read-outs, and
// the stored form under "bagdata", written after every change of stacks.
// The panel is never switched off; the game panel moves it into view.
class bag : public eng::Behaviour {
 public:
  static inline eng::Ref<bag> _instance;

  std::vector<eng::ObjectRef> itemGridList;  // the 25 cells, in stored order
  std::string item;                          // the item icon template (a prefab)
  int weight = 0;                            // scratch sum of sumweight
  eng::ObjectRef weightnum;                  // the total weight, as a number
  eng::ObjectRef moneytext;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override { showmoney(); }

  void showmoney();
  // Recounts the total weight into its read-out: black up to 100, red above.
  void sumweight();
  // Restores the stacks stored under "bagdata" into the first cells.
  void showbagdata();
  // Adds `num` pieces of item `id`: to its stack, else into the first empty
  // cell; a full bag, a count below 1 or an id the catalogue lacks adds
  // nothing. Then recounts and writes the bag.
  void GetId(int id, int num);
  // True when GetId(id, n) for n >= 1 would add the pieces.
  bool CanTake(int id) const;
  void savebag();
  void addprop();
  // Sells every waste stack to the waste buyer.
  void sellwaste();
  // Closes the item use panel when one is open.
  void a();

  BagItemGrid* Cell(size_t i) const;
};
