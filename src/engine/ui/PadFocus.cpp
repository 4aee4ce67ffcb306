#include "engine/ui/PadFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/Ui.h"

namespace eng {

namespace {

constexpr float kRow = 12;  // pixels: centres closer than this in height make one row
constexpr size_t kRemembered = 8;  // covered controls the focus may come back to
constexpr int kOpenFrames = 3;     // frames after A in which new controls take the focus

bool Reachable(const std::vector<PadFocus::Control>& controls, const Object* o) {
  return std::any_of(controls.begin(), controls.end(), [&](const PadFocus::Control& c) { return c.object == o; });
}

// Takes taps: a behaviour that handles clicks, and no switched-off button or entry.
bool Tappable(Object& o) {
  if (auto* b = o.Get<Button>()) return b->interactable;
  if (auto* t = o.Get<TextEntry>()) return t->interactable;
  for (auto& b : o.behaviours())
    if (b->PointerEvents() & kPointerClick) return true;
  return false;
}

}  // namespace

std::vector<PadFocus::Control> PadFocus::Controls(Engine& engine, const EventSystem& events) {
  std::vector<Control> list;
  const ScreenSize& screen = engine.screen();
  WalkUi(engine, [&](Object& o, const UiBox& box) {
    if (!Tappable(o)) return;
    glm::vec2 centre = ToScreen(screen, (box.min + box.max) * 0.5f);
    if (centre.x < 0 || centre.y < 0 || centre.x > float(screen.width) || centre.y > float(screen.height)) return;
    if (EventSystem::Handler(events.Raycast(centre), kPointerClick) == &o) list.push_back({&o, centre});
  });
  return list;
}

Object* PadFocus::Toward(const std::vector<Control>& controls, glm::vec2 from, glm::vec2 way) {
  Object* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Control& c : controls) {
    glm::vec2 d = c.centre - from;
    float ahead = d.x * way.x + d.y * way.y;
    float aside = std::abs(d.x * way.y - d.y * way.x);
    if (ahead < 1) continue;
    float score = ahead + 2 * aside;
    if (score < bestScore) {
      bestScore = score;
      best = c.object;
    }
  }
  return best;
}

Object* PadFocus::First(const std::vector<Control>& controls) {
  const Control* first = nullptr;
  for (const Control& c : controls)
    if (!first || c.centre.y < first->centre.y - kRow ||
        (std::abs(c.centre.y - first->centre.y) <= kRow && c.centre.x < first->centre.x))
      first = &c;
  return first ? first->object : nullptr;
}

Object* PadFocus::Back(const std::vector<Control>& controls, bool forget) {
  std::erase_if(behind_, [](const ObjectRef& r) { return !r.get(); });
  for (size_t i = behind_.size(); i-- > 0;)
    if (Reachable(controls, behind_[i].get())) {
      Object* back = behind_[i].get();
      if (forget) behind_.resize(i);
      return back;
    }
  return nullptr;
}

void PadFocus::Leave(Object* next) {
  if (focused_.get() && focused_.get() != next && (behind_.empty() || behind_.back() != focused_))
    behind_.push_back(focused_);
  if (behind_.size() > kRemembered) behind_.erase(behind_.begin());
  focused_ = next ? next->ref() : ObjectRef();
}

std::optional<glm::vec2> PadFocus::Step(Engine& engine, const EventSystem& events, bool pointerPressed) {
  const Input& in = engine.input();
  if (pointerPressed || engine.sceneName() != scene_) {
    active_ = false;
    focused_.reset();
    behind_.clear();
    scene_ = engine.sceneName();
  }
  struct Way {
    const char* key;
    glm::vec2 way;
  } constexpr kWays[] = {{"pad_up", {0, -1}}, {"pad_down", {0, 1}}, {"pad_left", {-1, 0}}, {"pad_right", {1, 0}}};
  const Way* pressed = nullptr;
  for (const Way& w : kWays)
    if (in.GetKeyDown(w.key)) pressed = &w;
  bool pressA = in.GetKeyDown("pad_a");
  if (!active_) {
    last_.clear();
    if (!pressed) return std::nullopt;  // A alone chooses nothing
  }
  std::vector<Control> controls = Controls(engine, events);
  // Controls that came with what A pressed (a panel it opened or closed).
  std::vector<Control> fresh;
  if (sinceA_ < kOpenFrames)
    for (const Control& c : controls)
      if (std::find(last_.begin(), last_.end(), c.object) == last_.end()) fresh.push_back(c);
  last_.clear();
  for (const Control& c : controls) last_.push_back(c.object);
  ++sinceA_;

  if (!active_) {
    // The first press chooses the first control.
    active_ = true;
    Object* first = First(controls);
    focused_ = first ? first->ref() : ObjectRef();
    return std::nullopt;
  }
  if (!Reachable(controls, focused_.get())) {
    // Gone or covered: a panel A closed gives back the control it was
    // opened from; one A opened (or none) gives its first control.
    Object* back = Back(controls, false);
    bool goBack = back && (fresh.empty() || Reachable(fresh, back));
    if (goBack) Back(controls, true);
    Leave(goBack ? back : First(fresh.empty() ? controls : fresh));
    return std::nullopt;  // a press that only now finds its control does not press it
  }
  if (!fresh.empty()) {
    // A opened a panel beside the focused control: on to the panel.
    Leave(First(fresh));
    return std::nullopt;
  }
  auto self = [&](const Control& c) { return c.object == focused_.get(); };
  glm::vec2 at = std::find_if(controls.begin(), controls.end(), self)->centre;
  if (pressed) {
    if (Object* next = Toward(controls, at, pressed->way)) focused_ = next->ref();
    return std::nullopt;
  }
  if (!pressA) return std::nullopt;
  sinceA_ = 0;
  return at;
}

}  // namespace eng
