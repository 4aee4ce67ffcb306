/*
 * Slides one coordinate of an object's local position towards a value. Move hands the tween to the
 * TweenSystem, whose repeated Advance calls run the delay and then the eased slide until one
 * returns false.
 */
#include "engine/world/Tween.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/world/TweenSystem.h"

namespace eng {

Tween& Tween::Move(Object& o, Axis axis, float to, float duration) {
  if (auto* s = o.engine().system<TweenSystem>()) return s->Start(o, axis, to, duration);
  // No tween system: the element goes straight to its end.
  o.engine().log().Error(o.Path() + ": tween without a TweenSystem (AddWorldSystems)");
  o.localPosition[int(axis)] = to;
  // Gives chained SetDelay and SetEase calls something to act on; no system advances it.
  static Tween done;
  return done;
}

Tween::Tween(Object& o, Axis axis, float to, float duration)
    : target_(o.ref()), axis_(axis), to_(to), duration_(std::max(0.0f, duration)) {}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

bool Tween::Advance(float dt) {
  Object* o = target_.get();
  if (!o) return false;
  elapsed_ += dt;
  if (elapsed_ < delay_) return true;
  float& value = o->localPosition[int(axis_)];
  if (!from_) from_ = value;
  // With delay 0.2 and duration 0.8, an elapsed time of 0.6 gives t = 0.5. A zero duration ends on
  // the first step after the delay.
  float t = duration_ > 0 ? (elapsed_ - delay_) / duration_ : 1;
  value = t >= 1 ? to_ : *from_ + (to_ - *from_) * Evaluate(ease_, t);
  return t < 1;
}

}  // namespace eng
