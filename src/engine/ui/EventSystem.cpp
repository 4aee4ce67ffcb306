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

PointerEvent EventSystem::Event(glm::vec2 at) {
  PointerEvent e;
  e.position = at;
  e.pressPosition = pressAt_;
  e.delta = at - last_;
  e.under = under_;
  return e;
}

void EventSystem::SetSelected(Object* o) { selected_ = o ? o->ref() : ObjectRef(); }

void EventSystem::Process() {
  bool pointerPressed = std::any_of(queue_.begin(), queue_.end(), [](const Raw& r) { return r.kind == Kind::Down; });
  if (auto at = focus_.Step(engine_, *this, pointerPressed)) {
    PointerDown(*at);
    PointerUp(*at);
  }
  while (!queue_.empty()) {
    Raw r = queue_.front();
    queue_.pop_front();
    Object* hit = Raycast(r.at);
    under_ = hit ? hit->ref() : ObjectRef();
    // A press is no movement: a finger that touches down elsewhere jumps there.
    if (r.kind != Kind::Down) engine_.input().pointerDelta += r.at - engine_.input().pointer;
    engine_.input().pointer = r.at;
    if (r.kind == Kind::Down) Down(r.at);
    if (r.kind == Kind::Move) Move(r.at);
    if (r.kind == Kind::Up) Up(r.at);
    last_ = r.at;
  }
}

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
  for (auto& [key, ref] : front) {
    input.Consume(key);
    Object* o = ref.get();
    Button* button = o ? o->Get<Button>() : nullptr;
    if (!button) continue;  // gone with an earlier key's press
    ++buttonPresses_;
    Fire(button->onClick, engine_.log());
  }
}

void EventSystem::Down(glm::vec2 at) {
  pressed_ = true;
  dragging_ = false;
  engine_.input().pointerHeld = true;
  pressAt_ = last_ = at;
  Object* hit = under_.get();
  Object* select = Handler(hit, kSelect);
  SetSelected(select);
  Object* down = Handler(hit, kPointerDown);
  Object* click = Handler(hit, kPointerClick);
  Object* drag = Handler(hit, kBeginDrag | kDrag | kEndDrag);
  pressTarget_ = down ? down->ref() : ObjectRef();
  clickTarget_ = click ? click->ref() : ObjectRef();
  dragTarget_ = drag ? drag->ref() : ObjectRef();
  if (auto* b = down ? down->Get<Button>() : nullptr; b && b->interactable) ++buttonPresses_;
  PointerEvent e = Event(at);
  Send(down, kPointerDown, e);
}

void EventSystem::Move(glm::vec2 at) {
  if (!pressed_ || at == last_) return;
  PointerEvent e = Event(at);
  Object* drag = dragTarget_.get();
  if (!drag) return;
  if (!dragging_ && glm::length(at - pressAt_) >= dragThreshold) {
    dragging_ = true;
    Send(drag, kBeginDrag, e);
  }
  if (dragging_) Send(drag, kDrag, e);
}

void EventSystem::Up(glm::vec2 at) {
  if (!pressed_) return;
  Move(at);
  pressed_ = false;
  engine_.input().pointerHeld = false;
  PointerEvent e = Event(at);
  Send(pressTarget_.get(), kPointerUp, e);
  if (dragging_) Send(dragTarget_.get(), kEndDrag, e);
  Object* click = clickTarget_.get();
  if (click && !dragging_ && Handler(under_.get(), kPointerClick) == click) Send(click, kPointerClick, e);
  dragging_ = false;
  pressTarget_.reset();
  clickTarget_.reset();
  dragTarget_.reset();
}

}  // namespace eng
