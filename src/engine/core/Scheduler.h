#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace eng {

class Behaviour;

// Delayed calls of operations and running routines, both on the scaled clock.
// Work of a destroyed behaviour is dropped; routines also stop when their
// object is hidden.
class Scheduler {
 public:
  ~Scheduler();
  void Invoke(Behaviour& target, std::string_view op, double due);
  void CancelInvoke(const Behaviour& target, std::string_view op);
  void Start(Behaviour& owner, Routine routine, double now);
  void StopRoutines(const Behaviour& owner);
  // Runs everything due at scaled time `now`.
  void Run(double now);
  size_t pendingCalls() const { return calls_.size(); }
  size_t runningRoutines() const { return routines_.size(); }

 private:
  struct Call {
    std::weak_ptr<Behaviour> target;
    std::string op;
    double due;
    unsigned long long seq;
  };
  struct Running {
    std::weak_ptr<Behaviour> owner;
    Routine::Handle handle;
    double resumeAt;  // scaled time; resumes the first frame at or after it
  };
  // Resumes a routine until it waits or ends; false when it ended.
  static bool Step(Running& r, double now);

  std::vector<Call> calls_;
  std::vector<Running> routines_;
  unsigned long long seq_ = 0;
};

}  // namespace eng
