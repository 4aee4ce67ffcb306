#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// Lets a control show or hide an object with no logic of its own: bind a
// button to SetActive on it with 1 (show) or 0 (hide).
class ActiveSwitch : public Behaviour {
 public:
  void SetActive(int on);
};

}  // namespace eng
