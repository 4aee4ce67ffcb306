#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace eng {
class Behaviour;
class Engine;
}  // namespace eng

// One row of the rewarded-video outcome table: the reward of a code is paid
// by an operation, called by name, of the behaviour that asked for the
// video. The bridge needs no header of the module that pays: a module adds
// its reward by adding a row that names its object or class and operation.
struct RewardOutcome {
  enum class Target {
    Bridge,    // none: the bridge pays it itself (the revive into the city)
    OfClass,   // the first shown object carrying a behaviour of class `cls`
    Named,     // the shown object named `object`, its behaviour of class `cls`
    ViewNode,  // the object the asker left in viewnode, its behaviour of class `cls`
  };
  int code;
  Target target;
  std::string_view object;
  std::string_view cls;
  std::string_view op;
  std::vector<eng::Arg> args;
};

// The row of `code`; null for a code without a reward.
const RewardOutcome* FindRewardOutcome(int code);
// The behaviour that pays a row other than Target::Bridge; null when it is
// gone (its panel or scene closed while the video played).
eng::Behaviour* FindPayer(eng::Engine& engine, const RewardOutcome& row, eng::Object* viewnode);
