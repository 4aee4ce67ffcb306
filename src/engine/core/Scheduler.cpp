#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {

Scheduler::~Scheduler() {
  for (auto& r : routines_) r.handle.destroy();
}

void Scheduler::Invoke(Behaviour& target, std::string_view op, double due) {
  calls_.push_back({target.weak_from_this(), std::string(op), due, seq_++});
}

void Scheduler::CancelInvoke(const Behaviour& target, std::string_view op) {
  std::erase_if(calls_, [&](const Call& c) { return c.target.lock().get() == &target && c.op == op; });
}

void Scheduler::Start(Behaviour& owner, Routine routine, double now) {
  Running r{owner.weak_from_this(), routine.release(), now};
  if (!r.handle) return;
  if (Step(r, now)) routines_.push_back(r);
}

void Scheduler::StopRoutines(const Behaviour& owner) {
  std::erase_if(routines_, [&](Running& r) {
    if (r.owner.lock().get() != &owner) return false;
    r.handle.destroy();
    return true;
  });
}

bool Scheduler::Step(Running& r, double now) {
  r.handle.resume();
  if (r.handle.done()) {
    r.handle.destroy();
    return false;
  }
  r.resumeAt = now + r.handle.promise().waitSeconds;
  return true;
}

void Scheduler::Run(double now) {
  // Delayed calls due by now, earliest first; calls scheduled while running
  // wait for a later frame even when due at once.
  std::vector<Call> due;
  std::erase_if(calls_, [&](Call& c) {
    if (c.target.expired()) return true;
    if (c.due > now) return false;
    due.push_back(std::move(c));
    return true;
  });
  std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  for (auto& c : due)
    if (auto target = c.target.lock()) target->Call(c.op);

  // Routines running when this pass began; one started during the pass has
  // already taken its first step and is appended to routines_.
  std::vector<Running> current = std::move(routines_);
  routines_.clear();
  std::vector<Running> kept;
  for (auto& r : current) {
    auto owner = r.owner.lock();
    if (!owner || !owner->object().shown()) {
      r.handle.destroy();
      continue;
    }
    if (r.resumeAt > now || Step(r, now)) kept.push_back(r);
  }
  kept.insert(kept.end(), routines_.begin(), routines_.end());
  routines_ = std::move(kept);
}

}  // namespace eng
