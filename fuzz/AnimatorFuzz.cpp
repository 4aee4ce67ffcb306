// libFuzzer target for the animator controllers: any bytes, read as JSON and
// as a controller, either give one whose states, transitions and default
// state are all in range, or are refused with a message. Built and run by
// scripts/fuzz; seeds: assets/animators.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/world/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  std::string error;
  auto controller = eng::AnimatorController::Parse(doc, &error);
  if (!controller) {
    if (error.empty()) std::abort();
    return 0;
  }
  const int states = int(controller->states.size());
  if (states == 0 || controller->defaultState < 0 || controller->defaultState >= states) std::abort();
  for (const auto& t : controller->transitions) {
    if (t.to < 0 || t.to >= states || t.from < eng::AnimatorController::kAny || t.from >= states) std::abort();
    for (const auto& c : t.conditions)
      if (!controller->parameters.count(c.parameter)) std::abort();
  }
  for (const auto& s : controller->states)
    if (controller->Find(s.name) < 0) std::abort();
  return 0;
}
