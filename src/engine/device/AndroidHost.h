#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The Android host activity: static methods called by name. Its answers come
// back as Engine::PostMessage calls of operations by name.
class AndroidHost {
 public:
  virtual ~AndroidHost() = default;
  // The activity handle could be obtained; when false every call is skipped.
  virtual bool Available() const = 0;
  virtual void CallStatic(std::string_view method, const std::vector<std::string>& args) = 0;
  virtual int CallStaticInt(std::string_view method) = 0;
};

}  // namespace eng
