/*
 * Replaces the Android side in ad tests: a test sets the answers beforehand and reads the recorded
 * calls afterwards.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/device/AndroidHost.h"

// An Android host that records every call as "method(arg,...)" and answers
// getAdSwitch1 with `adSwitch`.
struct FakeAndroidHost : eng::AndroidHost {
  bool available = true;
  int adSwitch = 0;
  std::vector<std::string> calls;

  bool Available() const override { return available; }
  // Records even while available is false, so an empty list proves that the caller held back.
  void CallStatic(std::string_view method, const std::vector<std::string>& args) override {
    std::string call(method);
    call += "(";
    for (size_t i = 0; i < args.size(); ++i) call += (i ? "," : "") + args[i];
    calls.push_back(call + ")");
  }
  int CallStaticInt(std::string_view method) override {
    // The method's name is recorded but does not affect the answer.
    calls.push_back(std::string(method) + "()");
    return adSwitch;
  }
  bool Called(const std::string& call) const {
    for (auto& c : calls)
      if (c == call) return true;
    return false;
  }
};
