#include "engine/core/Bindings.h"

#include "engine/device/Log.h"
#include "engine/core/Object.h"

namespace eng {

void Fire(const std::vector<Binding>& bindings, Log& log) {
  auto copy = bindings;  // an operation may destroy or rebind the control
  for (auto& b : copy) {
    Object* target = b.target.get();
    if (!target || target->Send(b.op, b.args) == 0)
      log.Warning("binding " + b.op + ": target is gone or has no such operation");
  }
}

}  // namespace eng
