#pragma once
#include <exception>
#include <utility>

#include "engine/device/Toolchain.h"

namespace eng {

// A routine: a behaviour's coroutine that waits on the scaled clock.
//   Routine Blink() { co_await Seconds(1); ... co_await NextFrame(); }
// The scheduler owns a started routine and stops it when its behaviour's
// object is destroyed or hidden.
class Routine {
 public:
  struct promise_type {
    float waitSeconds = 0;  // > 0: wait this long; 0: resume next frame
    Routine get_return_object() { return Routine(stdx::coroutine_handle<promise_type>::from_promise(*this)); }
    stdx::suspend_always initial_suspend() noexcept { return {}; }
    stdx::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = stdx::coroutine_handle<promise_type>;

  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

struct Seconds {
  explicit Seconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().waitSeconds = seconds > 0 ? seconds : 0; }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().waitSeconds = 0; }
  void await_resume() const noexcept {}
};

}  // namespace eng
