/*
 * Plays a controller's states over time. Awake registers with the AnimationSystem, loads the
 * controller and enters its default state; from then on Advance picks a transition, runs the clock
 * and moves the body. Without a controller only a state name and a clock are kept. OnDestroy must
 * unregister, because the system holds plain pointers.
 */
#include "engine/world/Animator.h"

#include <glm/geometric.hpp>

#include "engine/world/AnimationSystem.h"
#include "engine/world/CharacterMover.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

namespace eng {

void Animator::Awake() {
  if (auto* s = engine().system<AnimationSystem>()) s->Add(*this);
  if (controller.empty()) return;
  std::string error;
  if (!SafeAssetName(controller)) {
    error = "not a plain asset name";
  } else {
    ctl_ = AnimatorController::Load(engine().assets().root() + "/animators/" + controller + ".json", &error);
  }
  if (!ctl_) {
    engine().log().Error(object().Path() + ": Animator.controller \"" + controller + "\": " + error);
    return;
  }
  // try_emplace keeps a value that was set before Awake. The pointers taken below stay valid when
  // SetInteger adds names later, because map nodes do not move; no entry may be erased while they
  // are in use.
  for (auto& [name, value] : ctl_->parameters) ints_.try_emplace(name, value);
  // Each condition reads a parameter of the controller: found here, once.
  for (const auto& t : ctl_->transitions)
    for (const auto& c : t.conditions) conditionValues_.push_back(&ints_.try_emplace(c.parameter, 0).first->second);
  Enter(ctl_->defaultState);
}

void Animator::OnDestroy() {
  if (auto* s = engine().system<AnimationSystem>()) s->Remove(*this);
}

void Animator::Enter(int state) {
  current_ = state;
  state_ = ctl_->states[state].name;
  seconds_ = 0;
}

void Animator::Play(const std::string& state) {
  if (state == state_) return;
  if (!ctl_) {
    state_ = state;
    seconds_ = 0;
    return;
  }
  int i = ctl_->Find(state);
  if (i < 0) {
    engine().log().Warning(object().Path() + ": Animator: no state \"" + state + "\" in " + controller);
    return;
  }
  Enter(i);
}

float Animator::normalizedTime() const {
  // The parser only lets lengths above 0 through, so the division holds.
  float length = ctl_ ? ctl_->states[current_].length : 1;
  return seconds_ / length;
}

Pose Animator::pose() const {
  if (!ctl_) return Pose{};
  const auto& s = ctl_->states[current_];
  return Pose::Of(s.pose, normalizedTime(), s.loop);
}

void Animator::Advance(float dt) {
  if (!ctl_) {
    seconds_ += dt;
    return;
  }
  const int* const* values = conditionValues_.data();  // those of t's conditions
  for (const auto& t : ctl_->transitions) {
    const int* const* own = values;
    // Must come before any continue: the pointers lie in one flat list, so a skipped transition's
    // share has to be passed over too. After one with 2 conditions, the next reads from entry 2.
    values += t.conditions.size();
    // Without the test on t.to, a transition from any state would restart its own clip each frame
    // while its conditions hold.
    if ((t.from != AnimatorController::kAny && t.from != current_) || t.to == current_) continue;
    // With a length of 2 seconds, exitTime 1 waits until seconds_ reaches 2.
    if (t.exitTime >= 0 && normalizedTime() < t.exitTime) continue;
    bool holds = true;
    for (size_t i = 0; i < t.conditions.size() && holds; ++i) holds = t.conditions[i].Holds(*own[i]);
    if (!holds) continue;
    Enter(t.to);
    break;
  }
  seconds_ += dt;
  // Read after the transition, so a newly entered state moves the body in this same step.
  float speed = ctl_->states[current_].moveSpeed;
  if (!applyRootMotion || speed == 0 || dt <= 0) return;
  glm::vec3 forward = object().Forward();
  forward.y = 0;
  // Facing straight up or down leaves no level direction to normalize.
  if (glm::dot(forward, forward) < 1e-8f) return;
  glm::vec3 step = glm::normalize(forward) * speed * dt;
  if (auto* mover = object().Get<CharacterMover>()) {
    mover->Move(step);
  } else {
    object().SetWorldPosition(object().WorldPosition() + step);
  }
}

// Parameters and states can be set by name too (bindings, the host, the driver).
CURBSIDE_CLASS(Animator, c.op("SetInteger", &Animator::SetInteger).op("Play", &Animator::Play););

}  // namespace eng
