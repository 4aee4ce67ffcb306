/*
 * Starts one delayed tween for each chosen axis and leaves the movement to the tween system.
 */
#include "story/PositionAnim.h"

#include "engine/core/ClassRegistry.h"
#include "engine/world/Tween.h"

void PositionAnim::Fields(eng::FieldVisitor& v) {
  v("endPoint", endPoint);
  v("delayTime", delayTime);
  v("animationSpeed", animationSpeed);
  v("xAxis", xAxis);
  v("yAxis", yAxis);
  v("zAxis", zAxis);
}

void PositionAnim::Start() {
  using Axis = eng::Tween::Axis;
  // The axes share one end value: with x and y on and endPoint 50, both move to 50.
  for (auto [on, axis] : {std::pair{xAxis, Axis::X}, std::pair{yAxis, Axis::Y}, std::pair{zAxis, Axis::Z}})
    if (on)
      eng::Tween::Move(object(), axis, endPoint, animationSpeed).SetDelay(delayTime).SetEase(eng::Ease::InOutBounce);
}

CURBSIDE_CLASS(PositionAnim);
