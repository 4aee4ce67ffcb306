/*
 * Awake records the dimming alpha and the box position, and Update derives both afresh from those
 * records, so the offsets don't add up from frame to frame.
 */
#include "engine/ui/ModalStack.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Object.h"

namespace eng {

void ModalStack::Awake() {
  if (auto* g = object().Get<Graphic>()) dim_ = g->color.a;
  if (Object* b = box.get()) boxAt_ = {b->localPosition.x, b->localPosition.y};
  Update();
}

void ModalStack::Update() {
  int below = 0;  // open siblings drawn before this one
  if (Object* parent = object().parent())
    for (auto& c : parent->children()) {
      if (c.get() == &object()) break;
      if (c->shown() && c->Get<ModalStack>()) ++below;
    }
  if (auto* g = object().Get<Graphic>()) g->color.a = below ? 0 : dim_;
  if (Object* b = box.get()) {
    // With the default step, a third open panel has below = 2 and stands 80, -140 from its
    // recorded place.
    b->localPosition.x = boxAt_.x + step.x * below;
    b->localPosition.y = boxAt_.y + step.y * below;
  }
}

CURBSIDE_CLASS(ModalStack);

}  // namespace eng
