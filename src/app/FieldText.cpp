/*
 * Turns a behaviour's field into text by passing a visitor to its Fields method. Finder compares
 * the names it is shown, and on a match std::visit picks the Text overload for the field's type;
 * lists and bindings build their text from the overloads for their parts.
 */
#include "app/FieldText.h"

#include <charconv>
#include <type_traits>

#include "app/Quoted.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace {

using namespace eng;

std::string Text(int v) { return std::to_string(v); }
std::string Text(float v) { return FloatText(v); }
std::string Text(bool v) { return v ? "true" : "false"; }
std::string Text(const std::string& v) { return Quote(v); }
std::string Text(const ObjectRef& r) { return r ? r->Path() : "none"; }
std::string Text(const TextAsset& a) { return Quote(a.name); }

template <int N>
std::string Text(const glm::vec<N, float>& v) {
  std::string s;
  for (int i = 0; i < N; ++i) s += (i ? "," : "") + FloatText(v[i]);
  return s;
}

std::string Text(const Arg& a) {
  return std::visit([](const auto& v) { return Text(v); }, a);
}

// Op addmoney with arguments 5 and true on path P gives P:addmoney(5,true).
std::string Text(const Binding& b) {
  std::string s = Text(b.target) + ":" + b.op + "(";
  for (size_t i = 0; i < b.args.size(); ++i) s += (i ? "," : "") + Text(b.args[i]);
  return s + ")";
}

// Has to stay below the overloads for its element types: the call inside sees names declared
// earlier, and argument-dependent lookup does not search this unnamed namespace.
template <class T>
std::string Text(const std::vector<T>& list) {
  std::string s = "[";
  for (size_t i = 0; i < list.size(); ++i) s += (i ? "," : "") + Text(list[i]);
  return s + "]";
}

class Finder : public FieldVisitor {
 public:
  explicit Finder(std::string_view name) : name_(name) {}
  void Visit(std::string_view name, FieldRef field) override {
    // Once a match is held, later fields of the same name are ignored.
    if (name != name_ || found) return;
    found = std::visit([](auto* p) { return Text(*p); }, field);
  }
  std::optional<std::string> found;

 private:
  std::string_view name_;
};

}  // namespace

std::string FloatText(float value) { return eng::FloatChars(value); }

std::optional<std::string> FieldText(Behaviour& behaviour, std::string_view field) {
  Finder f(field);
  behaviour.Fields(f);
  return f.found;
}
