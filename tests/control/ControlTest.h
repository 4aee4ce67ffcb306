#pragma once
#include <glm/geometric.hpp>

#include "../survival/CityTest.h"
#include "control/MoveBtn.h"
#include "control/player.h"
#include "engine/world/Animator.h"
#include "engine/world/WorldSystems.h"

// The city with its physics, animation and navigation, entered from the
// menu as the game does, and a few hands on the player body and the stick.
class ControlTest : public CityTest {
 protected:
  void SetUp() override {
    eng::AddWorldSystems(e());
    EnterCity();
  }
  eng::Object& Body() { return *At("Player"); }
  eng::Animator& Anim() { return *Body().Get<eng::Animator>(); }
  int Param(const char* name) { return Anim().GetInteger(name); }
  MoveBtn& Stick() { return *At("Canvas/ControlPad/stick/knob")->Get<MoveBtn>(); }
  player& Touched() { return *Body().Get<player>(); }
  eng::Object& Tagged(const char* tag) { return *e().FindWithTag(tag); }
  void Touch(eng::Object& o) { e().BeginContact(Body(), o); }
  void Leave(eng::Object& o) { e().EndContact(Body(), o); }

  // Presses the knob at its rest point and drags the pointer to `to`
  // (screen pixels) in two moves, one frame each; the pointer stays down.
  void DragKnobTo(glm::vec2 to) {
    glm::vec2 rest = Stick().moveBackPos;
    Events(e()).PointerDown(rest);
    t.Frames(1);
    Events(e()).PointerMove(rest + (to - rest) * 0.5f + glm::vec2(0, 7));
    t.Frames(1);
    Events(e()).PointerMove(to);
    t.Frames(1);
  }
  void ReleasePointer(glm::vec2 at) {
    Events(e()).PointerUp(at);
    t.Frames(1);
  }
  // A text "weightnum" on the canvas, as the bag's weight read-out.
  // Sets the bag's weight read-out (the city's own, else a stand-in).
  void BagWeighs(const std::string& text) {
    eng::Object* o = e().Find("weightnum");
    if (!o) o = &e().CreateObject("weightnum", At("Canvas"));
    eng::Text* t = o->Get<eng::Text>();
    (t ? t : o->AddBehaviour<eng::Text>())->text = text;
  }
};
