#pragma once
#include <vector>

#include "engine/core/Fields.h"

namespace eng {

class Log;

// Calls each binding's operation on its target's behaviours; a target that
// is gone or has no such operation is a log line.
void Fire(const std::vector<Binding>& bindings, Log& log);

}  // namespace eng
