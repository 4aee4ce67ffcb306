#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"

namespace eng {

class Engine;
class EventSystem;
class Object;

// Walking the interface with a gamepad's d-pad. The keys "pad_up",
// "pad_down", "pad_left" and "pad_right" move the focus to the nearest
// control that way (the first press picks the top one, leftmost of a row),
// and "pad_a" presses the focused control as a tap at its centre does. A
// control is a shown object that takes taps (an interactable Button or
// TextEntry, or any behaviour that handles clicks) and that such a tap
// reaches: an open panel's dimming keeps what lies behind it out, and so is
// whatever stands off screen. When the focused control goes away or is
// covered (a panel opens over it), the focus moves to the first control
// left, and back to the covered one once it shows again (the panel closed); a press of the pointer, or another scene, puts it away until the
// d-pad is pressed again. Controls that appear just after A pressed one
// (the panel it opened) take the focus at once.
class PadFocus {
 public:
  struct Control {
    Object* object;
    glm::vec2 centre;  // screen pixels, y down
  };

  // Once a frame, before the pointer's events; `pointerPressed`: the
  // pointer went down since the last frame. Returns where "pad_a" taps.
  std::optional<glm::vec2> Step(Engine& engine, const EventSystem& events, bool pointerPressed);
  Object* focused() const { return focused_.get(); }

  // The controls the d-pad reaches now, in drawing order.
  static std::vector<Control> Controls(Engine& engine, const EventSystem& events);
  // The control `way` (a screen direction) of `from`, or null: the nearest
  // one ahead, those off the line counting twice their distance aside.
  static Object* Toward(const std::vector<Control>& controls, glm::vec2 from, glm::vec2 way);
  // The first in reading order: the top one, leftmost of a row.
  static Object* First(const std::vector<Control>& controls);

 private:
  // The latest covered control that shows again; `forget`: it and those
  // after it are no longer remembered.
  Object* Back(const std::vector<Control>& controls, bool forget);
  // Moves the focus on, remembering the control it leaves.
  void Leave(Object* next);

  ObjectRef focused_;
  std::vector<ObjectRef> behind_;  // covered controls the focus was on, latest last
  std::vector<const Object*> last_;  // the controls of the last frame (only compared)
  int sinceA_ = 1 << 20;             // frames since A pressed a control
  bool active_ = false;  // the d-pad was used since the last pointer press
  std::string scene_;
};

}  // namespace eng
