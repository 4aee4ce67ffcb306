#pragma once
#include "encounters/Walker.h"

// The local thug: wanders like the others but stops only within 2 units of
// the player, and once his 300-s timer has run out (his two markers show)
// he opens his dialogue himself, demanding money.
class badman : public Walker {
 public:
  float time = 0;  // seconds since the scene began or since he last accosted the player
  eng::ObjectRef worldcanvas, quad;  // the markers shown while he is ready

  void Fields(eng::FieldVisitor& v) override;

 protected:
  float Limit() const override { return 2; }
  void Tick() override;
  void Near() override;
};
