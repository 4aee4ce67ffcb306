#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// One row of the shop: a quantity with up and down controls, the price of
// one piece and a buy control. The item picture's object name is the item id.
class shopitem : public eng::Behaviour {
 public:
  eng::ObjectRef itemnum;     // quantity, as decimal text
  eng::ObjectRef itemmoney;   // price of one piece, as decimal text
  eng::ObjectRef item;        // named after the item id
  eng::ObjectRef tishi;       // notice: not enough money
  eng::ObjectRef successtxt;  // notice: bought
  eng::ObjectRef fulltxt;     // notice: the bag has no room for the item

  void Fields(eng::FieldVisitor& v) override;

  // Tells the shop this row is the chosen one (so it says what the item
  // gives); the row's own controls choose it too.
  void choose();
  void upclick();
  void downclick();
  // Pays and puts the pieces in the bag. A quantity of 0, too little money
  // or a bag without room for the item refuses it and takes nothing.
  void buy();
  void hidetishi();
  void hidesuccesstxt();
  void hidefulltxt();
  // The item id: the name of the row's picture (0 when it has none).
  int ItemId() const;

 private:
  int Quantity() const;
  void SetQuantity(int quantity);
  void Notice(const eng::ObjectRef& notice, const char* hide);
};
