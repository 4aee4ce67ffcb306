/*
 * Each frame, picks a target for the current mode, turns this object toward it and lights that
 * mode's button. Modes 1 and 2 keep their target in laji between frames and draw a new one when
 * newstate is set; modes 3 and 4 look theirs up by tag every frame.
 */
#include "control/daohang.h"

#include <glm/gtc/quaternion.hpp>

#include "control/player.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

void daohang::Fields(eng::FieldVisitor& v) {
  v("dhstate", dhstate);
  v("btn1", btn1);
  v("btn2", btn2);
  v("btn3", btn3);
  v("btn4", btn4);
  v("lajilist", lajilist);
  v("peoplelist", peoplelist);
  v("newstate", newstate);
  v("laji", laji);
}

void daohang::Highlight(const eng::ObjectRef& button, bool on) {
  if (eng::Object* b = button.get())
    if (eng::Object* h = b->child(0)) h->SetActive(on);
}

void daohang::Update() {
  eng::Object* target = nullptr;
  const eng::ObjectRef* button = nullptr;
  if (dhstate == 1 || dhstate == 2) {
    const auto& list = dhstate == 1 ? lajilist : peoplelist;
    button = dhstate == 1 ? &btn1 : &btn2;
    player* p = player::_instance.get();
    if (newstate) {
      newstate = false;
      engine().log().Info("指向第一个垃圾位置");
      if (!list.empty()) {
        eng::Object* found = engine().FindWithTag(list[size_t(engine().random().Range(0, int(list.size()) - 1))]);
        laji = found ? found->ref() : eng::ObjectRef();
      }
    } else if (laji && p && p->coller == laji) {
      // Only asks for a draw: the next frame makes it, and this frame still aims at the touched
      // target.
      engine().log().Info("指向新位置");
      newstate = true;
    }
    target = laji.get();
    // A tag that no shown object carries: draw again next frame rather than aim at nothing.
    if (!target) newstate = true;
  } else if (dhstate == 3 || dhstate == 4) {
    target = engine().FindWithTag(dhstate == 3 ? "shopman" : "wasteman");
    button = dhstate == 3 ? &btn3 : &btn4;
  } else {
    return;
  }
  if (target) {
    object().LookAlong(target->WorldPosition() - object().WorldPosition(), glm::vec3(0));
    // Multiplying on the right applies the quarter turn about the arrow's own z axis, after it has
    // been aimed.
    object().SetWorldRotation(object().WorldRotation() * glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  }
  Highlight(*button, true);
}

void daohang::changedh(int a) {
  // Forces a fresh draw, since laji may still hold a target from the other list.
  newstate = true;
  dhstate = a;
  for (auto* b : {&btn1, &btn2, &btn3, &btn4}) Highlight(*b, false);
}

CURBSIDE_CLASS(daohang, c.op("changedh", &daohang::changedh););
