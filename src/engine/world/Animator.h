#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/world/Pose.h"

namespace eng {

// An animation controller: integer parameters and named states. With a
// `controller` asset (assets/animators/NAME.json) its states have clips that
// play, loop and move their body, and transitions driven by the parameters;
// the animation system advances it once per frame on the scaled clock. The
// first (only) layer's current state is `state()` with `normalizedTime()`.
class Animator : public Behaviour {
 public:
  std::string controller;
  bool applyRootMotion = true;  // walk and run clips carry the body forward

  void Fields(FieldVisitor& v) override {
    v("controller", controller);
    v("applyRootMotion", applyRootMotion);
  }
  void Awake() override;
  void OnDestroy() override;

  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  int GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
  }
  // Switches to `state`, from its start unless it already plays. A state the
  // controller lacks changes nothing (a warning is logged).
  void Play(const std::string& state);
  const std::string& state() const { return state_; }
  // Plays of the current clip so far: 0.5 halfway through the first, 1.2
  // past the end of a clip that does not loop (it holds its last pose).
  float normalizedTime() const;
  Pose pose() const;
  const AnimatorController* controllerData() const { return ctl_.get(); }

  // One animation step of `dt` seconds: the first transition that holds,
  // then the clock, then the clip's forward motion (through the object's
  // CharacterMover when it has one).
  void Advance(float dt);

 private:
  void Enter(int state);
  std::map<std::string, int> ints_;
  // The parameter of each condition of the controller's transitions, in
  // their order, found once: the frame compares no names.
  std::vector<const int*> conditionValues_;
  std::string state_;
  std::shared_ptr<const AnimatorController> ctl_;
  int current_ = -1;   // index in the controller
  float seconds_ = 0;  // in the current state
};

}  // namespace eng
