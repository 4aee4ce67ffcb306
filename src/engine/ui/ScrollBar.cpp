/*
 * Turns a pointer position into a value, and the value into the handle's anchors. Presses and
 * drags pass through SetValue, which clamps, moves the handle and then fires the bindings.
 */
#include "engine/ui/ScrollBar.h"

#include <algorithm>

#include "engine/core/Bindings.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"

namespace eng {

void ScrollBar::Fields(FieldVisitor& v) {
  v("value", value);
  v("size", size);
  v("vertical", vertical);
  v("handle", handle);
  v("onValueChanged", onValueChanged);
}

void ScrollBar::SetValue(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  // An unchanged value fires nothing, so a binding that sets the same value again ends here.
  if (v == value) return;
  value = v;
  PlaceHandle();
  Fire(onValueChanged, engine().log());
}

void ScrollBar::OnPointer(PointerKind, PointerEvent& e) {
  UiBox box;
  if (!BoxOf(engine(), object(), &box)) return;
  glm::vec2 p = ToCanvas(engine().screen(), e.position);
  glm::vec2 sz = box.size();
  float t = vertical ? (sz.y > 0 ? (p.y - box.min.y) / sz.y : 0) : (sz.x > 0 ? (p.x - box.min.x) / sz.x : 0);
  SetValue(t);
}

void ScrollBar::PlaceHandle() {
  Object* h = handle.get();
  if (!h || !h->rect) return;
  float s = std::clamp(size, 0.0f, 1.0f);
  // With size 0.2 and value 0.5 the handle spans 0.4 to 0.6; at value 1 it ends exactly at 1.
  float start = value * (1 - s);
  int axis = vertical ? 1 : 0;
  h->rect->anchorMin[axis] = start;
  h->rect->anchorMax[axis] = start + s;
}

CURBSIDE_CLASS(ScrollBar);

}  // namespace eng
