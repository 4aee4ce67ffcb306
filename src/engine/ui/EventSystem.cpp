/*
 * Turns raw pointer events into presses, drags and clicks on interface objects, and shortcut keys
 * into button firings. Process drains the queue in order: each event is hit-tested, may move the
 * pointer kept in Input, and then goes to Down, Move or Up, which work on one Press per pointer.
 * Down picks the targets for the whole press, so a drag keeps going to the same object wherever
 * the finger moves. Between events the targets are kept as refs, because an object may be gone by
 * the next one.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Bindings.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Ui.h"

namespace eng {

void AddEventSystem(Engine& engine) { engine.AddSystem(std::make_unique<EventSystem>(engine)); }

EventSystem& Events(Engine& engine) { return *engine.system<EventSystem>(); }

Object* EventSystem::Raycast(glm::vec2 screen) const {
  glm::vec2 p = ToCanvas(engine_.screen(), screen);
  // A later match replaces an earlier one, so the result is the frontmost graphic as long as
  // WalkUi goes from back to front.
  Object* hit = nullptr;
  WalkUi(engine_, [&](Object& o, const UiBox& box) {
    if (!o.rect || !box.Contains(p)) return;
    for (auto& b : o.behaviours())
      if (auto* g = dynamic_cast<Graphic*>(b.get()); g && g->raycastTarget) {
        hit = &o;
        return;
      }
  });
  return hit;
}

// Climbs from the object itself through its parents, so a press on a label inside a button reaches
// the button. Several kinds may be joined in `kind`; one match is enough.
Object* EventSystem::Handler(Object* o, unsigned kind) {
  for (; o; o = o->parent())
    for (auto& b : o->behaviours())
      if (b->PointerEvents() & kind) return o;
  return nullptr;
}

void EventSystem::Send(Object* o, PointerKind kind, PointerEvent& e) {
  if (!o) return;
  auto list = o->behaviours();
  for (auto& b : list)
    if (b->PointerEvents() & kind) b->OnPointer(kind, e);
}

PointerEvent EventSystem::Event(const Press& p, glm::vec2 at, Object* hit) {
  PointerEvent e;
  e.position = at;
  e.pressPosition = p.pressAt;
  e.delta = at - p.last;
  e.under = hit ? hit->ref() : ObjectRef();
  return e;
}

void EventSystem::SetSelected(Object* o) { selected_ = o ? o->ref() : ObjectRef(); }

void EventSystem::Process() {
  bool pointerPressed = std::any_of(queue_.begin(), queue_.end(), [](const Raw& r) { return r.kind == Kind::Down; });
  // A point returned by the focus step is played as a pointer going down and up there.
  if (auto at = focus_.Step(engine_, *this, pointerPressed)) {
    PointerDown(*at);
    PointerUp(*at);
  }
  while (!queue_.empty()) {
    Raw r = queue_.front();
    queue_.pop_front();
    Object* hit = Raycast(r.at);
    if (Follows(r, hit)) {
      if (presses_.empty()) view_ = r.pointer;
      under_ = hit ? hit->ref() : ObjectRef();
      // A press is no movement: a finger that touches down elsewhere jumps there.
      if (r.kind != Kind::Down) engine_.input().pointerDelta += r.at - engine_.input().pointer;
      engine_.input().pointer = r.at;
    }
    if (r.kind == Kind::Down) {
      Down(r.pointer, r.at, hit);
    } else if (auto p = presses_.find(r.pointer); p != presses_.end()) {
      if (r.kind == Kind::Move) Move(p->second, r.at, hit);
      if (r.kind == Kind::Up) Up(r.pointer, r.at, hit);
    }
    // Looked up again because Up erases the press. `last` changes only now, since Event() measures
    // its delta from the previous position.
    if (auto p = presses_.find(r.pointer); p != presses_.end()) p->second.last = r.at;
  }
}

// Fires at most one button for each shortcut key that went down. A button counts only if a pointer
// at its centre would reach it, so one that is off the screen or covered there does not answer its
// key.
void EventSystem::PressShortcuts() {
  Input& input = engine_.input();
  if (!input.AnyKeyDown()) return;
  const ScreenSize& screen = engine_.screen();
  std::vector<std::pair<std::string, ObjectRef>> front;  // per key, the frontmost reachable
  WalkUi(engine_, [&](Object& o, const UiBox& box) {
    auto* shortcut = o.Get<KeyShortcut>();
    auto* button = o.Get<Button>();
    if (!shortcut || !button || !button->interactable || !input.GetKeyDown(shortcut->key)) return;
    glm::vec2 at = ToScreen(screen, (box.min + box.max) / 2.0f);
    if (at.x < 0 || at.y < 0 || at.x > screen.width || at.y > screen.height) return;
    // The hit may be a child of the button, so its parents are climbed until the button is met;
    // running out of parents means something else is in front.
    Object* hit = Raycast(at);
    while (hit && hit != &o) hit = hit->parent();
    if (!hit) return;
    for (auto& [key, ref] : front)
      if (key == shortcut->key) {
        ref = o.ref();
        return;
      }
    front.emplace_back(shortcut->key, o.ref());
  });
  // Firing waits until the walk is over, because a binding may change the tree being walked.
  for (auto& [key, ref] : front) {
    input.Consume(key);
    Object* o = ref.get();
    Button* button = o ? o->Get<Button>() : nullptr;
    if (!button) continue;  // gone with an earlier key's press
    ++buttonPresses_;
    Fire(button->onClick, engine_.log());
  }
}

// With nothing held, any pointer (the mouse moving about); else the view
// pointer, or a finger going down on no control while the view pointer
// holds one (it takes over the view).
bool EventSystem::Follows(const Raw& r, Object* hit) const {
  if (presses_.empty() || r.pointer == view_) return true;
  // at() needs view_ to name a held press whenever presses_ is not empty; Down and Up keep that
  // true through ChooseView.
  return r.kind == Kind::Down && presses_.at(view_).onControl && !hit;
}

// A press on no control beats one on a control, and among equals the earliest wins. With order 0
// on a control and orders 1 and 2 off it, order 1 is chosen.
void EventSystem::ChooseView() {
  const Press* best = nullptr;
  for (auto& [pointer, p] : presses_)
    if (!best || (best->onControl && !p.onControl) || (best->onControl == p.onControl && p.order < best->order)) {
      best = &p;
      view_ = pointer;
    }
}

void EventSystem::Down(int pointer, glm::vec2 at, Object* hit) {
  Press& p = presses_[pointer] = Press{};
  p.pressAt = p.last = at;
  p.onControl = hit != nullptr;
  p.order = pressCount_++;
  ChooseView();
  engine_.input().pointerHeld = true;
  Object* select = Handler(hit, kSelect);
  SetSelected(select);
  // Each kind finds its own handler: a button inside a draggable panel can take the click while
  // the panel takes the drag.
  Object* down = Handler(hit, kPointerDown);
  Object* click = Handler(hit, kPointerClick);
  Object* drag = Handler(hit, kBeginDrag | kDrag | kEndDrag);
  p.pressTarget = down ? down->ref() : ObjectRef();
  p.clickTarget = click ? click->ref() : ObjectRef();
  p.dragTarget = drag ? drag->ref() : ObjectRef();
  if (auto* b = down ? down->Get<Button>() : nullptr; b && b->interactable) ++buttonPresses_;
  PointerEvent e = Event(p, at, hit);
  Send(down, kPointerDown, e);
}

void EventSystem::Move(Press& p, glm::vec2 at, Object* hit) {
  if (at == p.last) return;
  PointerEvent e = Event(p, at, hit);
  Object* drag = p.dragTarget.get();
  if (!drag) return;
  // Measured from where the press began, so slow movement adds up: with a threshold of 10, steps
  // of 4 pixels one way start the drag at the third, 12 pixels out.
  if (!p.dragging && glm::length(at - p.pressAt) >= dragThreshold) {
    p.dragging = true;
    Send(drag, kBeginDrag, e);
  }
  if (p.dragging) Send(drag, kDrag, e);
}

void EventSystem::Up(int pointer, glm::vec2 at, Object* hit) {
  Press& p = presses_.at(pointer);
  // The release may lie away from the last move, so it counts as a movement first and can still
  // start a drag, which rules out the click.
  Move(p, at, hit);
  // Taken out of presses_ before any up, end-drag or click handler runs, so that they find this
  // pointer already released.
  Press done = std::move(p);
  presses_.erase(pointer);
  if (pointer == view_ && !presses_.empty()) ChooseView();
  engine_.input().pointerHeld = presses_.count(view_) > 0;
  PointerEvent e = Event(done, at, hit);
  Send(done.pressTarget.get(), kPointerUp, e);
  if (done.dragging) Send(done.dragTarget.get(), kEndDrag, e);
  Object* click = done.clickTarget.get();
  // A click needs a release over the same click handler as the press, with no drag in between.
  if (click && !done.dragging && Handler(hit, kPointerClick) == click) Send(click, kPointerClick, e);
}

}  // namespace eng
