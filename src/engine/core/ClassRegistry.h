#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace eng {

class Behaviour;

// An operation of a behaviour class that controls, the host and the driver
// call by name.
struct Operation {
  std::string name;
  std::vector<ArgKind> params;
  std::function<void(Behaviour&, const std::vector<Arg>&)> call;
};

struct ClassInfo {
  std::string name;
  std::function<std::shared_ptr<Behaviour>()> make;
  std::map<std::string, Operation, std::less<>> ops;
  // Set-up runs in ascending order, then in scene order; most classes use 0.
  int setupOrder = 0;
  size_t index = 0;  // in the order classes registered, from 0
  bool updates = true;  // has an Update of its own: only such behaviours are called each frame
  const Operation* FindOp(std::string_view op) const;
};

// Converts an argument to the parameter type of an operation; the registry
// checks kinds before calling, so a mismatch here is a programming error.
template <class A>
decltype(auto) ArgAs(const Arg& a) {
  using T = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<T, int>) {
    return std::get<int>(a);
  } else if constexpr (std::is_same_v<T, float>) {
    return std::holds_alternative<int>(a) ? float(std::get<int>(a)) : std::get<float>(a);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return std::get<std::string>(a);
  } else {
    static_assert(std::is_same_v<T, ObjectRef>, "operation parameters are int, float, std::string or ObjectRef");
    return std::get<ObjectRef>(a);
  }
}

template <class A>
constexpr ArgKind KindOf() {
  using T = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<T, int>) return ArgKind::Int;
  else if constexpr (std::is_same_v<T, float>) return ArgKind::Float;
  else if constexpr (std::is_same_v<T, std::string>) return ArgKind::Text;
  else return ArgKind::Object;
}

// True when `a` can be passed for a parameter of kind `k` (an int also fills a float).
bool ArgFits(const Arg& a, ArgKind k);
const char* ArgKindName(ArgKind k);

class ClassRegistry {
 public:
  static ClassRegistry& Get();
  ClassInfo& Add(std::string name);
  const ClassInfo* Find(std::string_view name) const;
  const std::map<std::string, ClassInfo, std::less<>>& All() const { return classes_; }

 private:
  std::map<std::string, ClassInfo, std::less<>> classes_;
};

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // Member functions of T or of a base class of T.
  template <class R, class C, class... A>
  ClassBuilder& op(std::string name, R (C::*fn)(A...)) {
    static_assert(std::is_base_of_v<C, T>);
    Operation o;
    o.name = name;
    o.params = {KindOf<A>()...};
    o.call = [fn](Behaviour& b, const std::vector<Arg>& args) {
      Call(static_cast<T&>(b), fn, args, std::index_sequence_for<A...>{});
    };
    info_.ops[name] = std::move(o);
    return *this;
  }
  ClassBuilder& setupOrder(int order) {
    info_.setupOrder = order;
    return *this;
  }

 private:
  template <class R, class C, class... A, size_t... I>
  static void Call(T& self, R (C::*fn)(A...), const std::vector<Arg>& args, std::index_sequence<I...>) {
    (self.*fn)(ArgAs<A>(args[I])...);
  }
  ClassInfo& info_;
};

template <class T>
struct Registrar {
  template <class F>
  Registrar(const char* name, F&& describe) {
    ClassInfo& info = ClassRegistry::Get().Add(name);
    ClassOf<T>::info = &info;
    info.make = [] { return std::static_pointer_cast<Behaviour>(std::make_shared<T>()); };
    info.updates = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
    ClassBuilder<T> b(info);
    describe(b);
  }
};

}  // namespace eng

// Registers behaviour class T under its own name; the block names its
// operations:  CURBSIDE_CLASS(playgame, c.op("addhp", &playgame::addhp);)
#define CURBSIDE_CLASS(T, ...) \
  static const ::eng::Registrar<T> T##_registrar(#T, [](::eng::ClassBuilder<T>& c) { (void)c; __VA_ARGS__ })
