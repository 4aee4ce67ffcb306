#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace eng {

class Engine;

// A key that presses the button on this object: "escape" (the default) goes
// back, as a gamepad's B does; "return" confirms. Of the shown shortcuts of
// a pressed key, the frontmost one that a pointer could reach at its centre
// (on screen, not under another panel) is pressed, as a tap on it would be.
class KeyShortcut : public Behaviour {
 public:
  std::string key = "escape";
  void Fields(FieldVisitor& v) override { v("key", key); }
};

}  // namespace eng
