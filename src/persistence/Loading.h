#pragma once
#include "engine/core/Behaviour.h"

// The loading bar: `load` is an Image whose fillAmount runs from 0 to 1 in
// 5 s while the bar is shown; when full, the city scene loads.
class Loading : public eng::Behaviour {
 public:
  eng::ObjectRef load;

  void Fields(eng::FieldVisitor& v) override { v("load", load); }
  void Update() override;
};
