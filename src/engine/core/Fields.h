#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class Object;
using ObjectRef = Ref<Object>;
using Color = glm::vec4;

// An argument of an operation called by name (bindings, the host, the driver).
using Arg = std::variant<int, float, std::string, ObjectRef>;
enum class ArgKind { Int, Float, Text, Object };

// A control's binding: call operation `op` on the behaviours of `target`.
struct Binding {
  ObjectRef target;
  std::string op;
  std::vector<Arg> args;
};

// A text file under assets/text, read when the object is loaded.
struct TextAsset {
  std::string name;
  std::string text;
};

using FieldRef = std::variant<int*, float*, bool*, std::string*, glm::vec2*, glm::vec3*, Color*, ObjectRef*,
                              std::vector<ObjectRef>*, std::vector<std::string>*, std::vector<Binding>*,
                              TextAsset*>;

// Behaviours list their fields once, through this visitor; the loader, the
// driver's field read-out and the JSON writer all use the same list.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Visit(std::string_view name, FieldRef field) = 0;
  template <class T>
  void operator()(std::string_view name, T& value) {
    Visit(name, FieldRef(&value));
  }
};

}  // namespace eng
