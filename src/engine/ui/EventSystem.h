#pragma once
#include <deque>
#include <glm/vec2.hpp>
#include <map>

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
// then up its parents to the first behaviour that handles that kind. Several
// pointers (fingers) may be held at once, each with its own press, drag and
// click: a thumb on the stick while another taps a button. The input's
// pointer (position, movement, held) and underPointer() follow one of them,
// the view pointer: preferably a press that began on no control (a finger
// swinging the camera), else the earliest held. A system of the frame loop:
// added first, so pointer events are handled after the set-ups and before
// physics and the per-frame steps. A gamepad's d-pad
// walks the controls first (PadFocus); its A button taps the focused one.
class EventSystem : public System {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}
  void BeforeUpdate(Engine&, float) override {
    Process();
    PressShortcuts();
  }
  // Raw pointer input, handled in order during the next frame; `pointer`
  // tells apart the fingers held at once (the mouse: 0).
  void PointerDown(glm::vec2 screen, int pointer = 0) { queue_.push_back({Kind::Down, screen, pointer}); }
  void PointerMove(glm::vec2 screen, int pointer = 0) { queue_.push_back({Kind::Move, screen, pointer}); }
  void PointerUp(glm::vec2 screen, int pointer = 0) { queue_.push_back({Kind::Up, screen, pointer}); }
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
    int pointer;
  };
  // One held pointer: where it went down, what it pressed, whether it drags.
  struct Press {
    ObjectRef pressTarget, clickTarget, dragTarget;
    glm::vec2 pressAt{0}, last{0};
    bool dragging = false;
    bool onControl = false;  // it went down on something that takes hits
    long order = 0;          // presses before it went down
  };
  void Down(int pointer, glm::vec2 at, Object* hit);
  void Move(Press& p, glm::vec2 at, Object* hit);
  void Up(int pointer, glm::vec2 at, Object* hit);
  // Whether the input's pointer follows this event.
  bool Follows(const Raw& r, Object* hit) const;
  // The pointer the input follows, after a press or a release.
  void ChooseView();
  void Send(Object* o, PointerKind kind, PointerEvent& e);
  static PointerEvent Event(const Press& p, glm::vec2 at, Object* hit);

  Engine& engine_;
  std::deque<Raw> queue_;
  ObjectRef under_, selected_;
  std::map<int, Press> presses_;  // by pointer, while held
  long pressCount_ = 0;
  int view_ = 0;  // the pointer the input follows
  unsigned buttonPresses_ = 0;
  PadFocus focus_;
};

// Adds the pointer routing to an engine; before any other system.
void AddEventSystem(Engine& engine);
// The engine's pointer routing (AddEventSystem must have run).
EventSystem& Events(Engine& engine);

}  // namespace eng
