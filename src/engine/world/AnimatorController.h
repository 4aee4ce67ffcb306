#pragma once
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/Pose.h"

namespace eng {

// An animation controller as data: integer parameters, states (clips) and
// the transitions between them. Read from assets/animators/NAME.json:
//
//   {"parameters": {"state": 0},
//    "defaultState": "idle",
//    "states": [{"name": "idle", "length": 2, "loop": true, "pose": "idle"},
//               {"name": "walk", "length": 1, "loop": true, "pose": "walk", "moveSpeed": 1.5}],
//    "transitions": [{"from": "*", "to": "walk", "when": [["state", "==", 1]]},
//                    {"from": "jump", "to": "idle", "exitTime": 1}]}
//
// "from" "*" is any state. A transition fires when all its conditions hold
// ("==", "!=", ">", "<" against a whole number) and, with an "exitTime", once
// the state has played that far (normalized time). The first that fires in
// file order wins; a state never transitions to itself.
class AnimatorController {
 public:
  struct State {
    std::string name;
    float length = 1;  // seconds of one play
    bool loop = true;
    PoseKind pose = PoseKind::Idle;
    float moveSpeed = 0;  // metres per second the clip carries its body forward
  };
  struct Condition {
    std::string parameter;
    enum class Op { Equal, NotEqual, Greater, Less } op;
    int value;
    bool Holds(int v) const;
  };
  struct Transition {
    int from;  // state index; kAny for every state
    int to;
    std::vector<Condition> conditions;
    float exitTime = -1;  // below 0: none
  };
  static constexpr int kAny = -1;

  // Null, with `error` naming what is wrong, for a document that is not a
  // controller.
  static std::shared_ptr<const AnimatorController> Parse(const nlohmann::json& doc, std::string* error);
  // Reads and parses a file; null with `error` when missing or damaged.
  static std::shared_ptr<const AnimatorController> Load(const std::string& path, std::string* error);

  std::map<std::string, int, std::less<>> parameters;  // with their starting values
  std::vector<State> states;
  std::vector<Transition> transitions;
  int defaultState = 0;

  int Find(std::string_view state) const;  // -1 when absent
};

}  // namespace eng
