#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Behaviour.h"

namespace eng {
class Animator;
}

// The stick's knob: dragging it turns the player body to the camera-relative
// direction of the drag and sets its gait (walk near the rest point or with a
// heavy bag, run further out); letting go stops it. It also carries the
// actions the buttons call: jump, search or punch (attack), talk (attack2).
// The keyboard steers through the same operations: WASD or the arrow keys
// (Shift runs), Space jumps, E searches or talks, F punches; a gamepad's
// left stick drags the knob as far as it is pushed.
class MoveBtn : public eng::Behaviour {
 public:
  float maxRadius = 200;  // screen pixels the knob travels from its rest point
  glm::vec2 moveBackPos{0};  // the rest point: the stick base on screen
  eng::ObjectRef player;     // the body, with its Rigidbody
  eng::ObjectRef animator;   // the body's Animator
  float horizontal = 0, vertical = 0;  // the knob's offset, sampled each frame
  float distance = 0;  // pointer to rest point at the latest drag, not clamped
  static constexpr const char* IdleState = "idle";
  static constexpr const char* Attack1State = "PunchA";
  static constexpr const char* Attack2State = "PunchB";
  static constexpr const char* Attack3State = "kick";
  bool attackstate = false;  // a punch is under way
  int force = 50;            // the jump's push

  float Distance() const { return distance; }
  float Horizontal() const { return horizontal; }
  float Vertical() const { return vertical; }

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  unsigned PointerEvents() const override { return eng::kBeginDrag | eng::kDrag | eng::kEndDrag; }
  void OnPointer(eng::PointerKind kind, eng::PointerEvent& e) override;

  void jump();
  void attack();
  void attack2();
  void backstate();

 private:
  struct Playing {
    std::string name;
    float normalizedTime = 0;
  };
  void BeginDrag();
  void DragTo(glm::vec2 screen);
  void EndDrag();
  void Keys();
  void SetState(const char* parameter, int value);
  eng::Animator* Anim() const;
  glm::vec2 RestPoint() const;
  Playing animStateInfo;
  bool pointerDrag_ = false, keyDrag_ = false;
  glm::vec2 keyTarget_{-1e9f};  // where the keys last put the pointer
  int keyEvents_ = 0;           // drag events the keys still owe
};
