#pragma once
#include <deque>
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/ui/PadFocus.h"

namespace eng {

class Engine;
class Object;

// What a pointer handler is told.
struct PointerEvent {
  glm::vec2 position{0};       // screen pixels, origin top left
  glm::vec2 pressPosition{0};  // where the press began
  glm::vec2 delta{0};          // movement since the last event
  ObjectRef under;             // topmost pointer target under the pointer
};

// Routes the pointer to the user interface: each press, move and release
// goes to the topmost element under the pointer that takes pointer hits,
// then up its parents to the first behaviour that handles that kind. A
// system of the frame loop: added first, so pointer events are handled after
// the set-ups and before physics and the per-frame steps. A gamepad's d-pad
// walks the controls first (PadFocus); its A button taps the focused one.
class EventSystem : public System {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}
  void BeforeUpdate(Engine&, float) override {
    Process();
    PressShortcuts();
  }
  // Raw pointer input, handled in order during the next frame.
  void PointerDown(glm::vec2 screen) { queue_.push_back({Kind::Down, screen}); }
  void PointerMove(glm::vec2 screen) { queue_.push_back({Kind::Move, screen}); }
  void PointerUp(glm::vec2 screen) { queue_.push_back({Kind::Up, screen}); }
  void Process();
  // Presses the button of each key pressed this frame that has a shown,
  // reachable KeyShortcut (the frontmost); the key is then consumed.
  void PressShortcuts();

  // The topmost shown element under a screen point that takes pointer hits.
  Object* Raycast(glm::vec2 screen) const;
  Object* underPointer() const { return under_.get(); }
  Object* selected() const { return selected_.get(); }
  // The control the d-pad has chosen (drawn with a ring), or null.
  Object* focused() const { return focus_.focused(); }
  void SetSelected(Object* o);
  // How many presses have gone down on an interactable button, ever: a
  // press sound or effect compares it with the count it saw last.
  unsigned buttonPresses() const { return buttonPresses_; }
  float dragThreshold = 5;  // pixels before a press becomes a drag
  // The object at or above `o` with a behaviour that handles `kind`.
  static Object* Handler(Object* o, unsigned kind);

 private:
  enum class Kind { Down, Move, Up };
  struct Raw {
    Kind kind;
    glm::vec2 at;
  };
  void Down(glm::vec2 at);
  void Move(glm::vec2 at);
  void Up(glm::vec2 at);
  void Send(Object* o, PointerKind kind, PointerEvent& e);
  PointerEvent Event(glm::vec2 at);

  Engine& engine_;
  std::deque<Raw> queue_;
  ObjectRef under_, selected_, pressTarget_, clickTarget_, dragTarget_;
  glm::vec2 pressAt_{0}, last_{0};
  bool pressed_ = false, dragging_ = false;
  unsigned buttonPresses_ = 0;
  PadFocus focus_;
};

// Adds the pointer routing to an engine; before any other system.
void AddEventSystem(Engine& engine);
// The engine's pointer routing (AddEventSystem must have run).
EventSystem& Events(Engine& engine);

}  // namespace eng
