#pragma once
#include <optional>

#include "engine/world/Ease.h"
#include "engine/core/Fields.h"

namespace eng {

// A slide of one coordinate of an object's local position (for an on-screen
// element, its anchored position) to a value, over a duration, after a
// delay, on the scaled clock. The start value is taken when the slide
// begins, after the delay. It ends early when its object is destroyed.
//   Tween::MoveX(panel, 640, 0.8f).SetDelay(0.2f).SetEase(Ease::InOutBounce);
class Tween {
 public:
  enum class Axis { X, Y, Z };

  // Started by the engine's TweenSystem; the reference is valid until the
  // end of the frame. Chain the settings at once.
  static Tween& Move(Object& o, Axis axis, float to, float duration);
  static Tween& MoveX(Object& o, float to, float duration) { return Move(o, Axis::X, to, duration); }
  static Tween& MoveY(Object& o, float to, float duration) { return Move(o, Axis::Y, to, duration); }
  static Tween& MoveZ(Object& o, float to, float duration) { return Move(o, Axis::Z, to, duration); }

  Tween(Object& o, Axis axis, float to, float duration);
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);

  // Advances by `dt` seconds; false once finished (or its object is gone).
  bool Advance(float dt);

 private:
  Tween() = default;  // one that has finished
  ObjectRef target_;
  Axis axis_ = Axis::X;
  float to_ = 0, duration_ = 0;
  float delay_ = 0;
  Ease ease_ = Ease::Linear;
  float elapsed_ = 0;
  std::optional<float> from_;
};

}  // namespace eng
