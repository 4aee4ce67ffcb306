/*
 * Holds the integer parameters and the state name that other code sets; it plays nothing itself.
 */
#pragma once
#include <map>

#include "engine/Behaviour.h"

namespace eng {

// An animation controller: integer parameters and named states.
class Animator : public Behaviour {
 public:
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  // A parameter that was never set reads as 0 and is not added by asking.
  int GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
  }
  void Play(const std::string& state) { state_ = state; }
  const std::string& state() const { return state_; }

 private:
  std::map<std::string, int> ints_;
  std::string state_;
};

}  // namespace eng
