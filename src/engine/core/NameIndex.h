#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class Object;

// The objects of the engine's tree by name, shown or hidden, in no order:
// what a lookup by name checks instead of walking the whole tree. An object
// is in it from the moment it joins the tree until it leaves it, under the
// name it has (a rename moves it).
class NameIndex {
 public:
  void Add(Object& o);
  void Remove(Object& o);
  void Clear() { byName_.clear(); }
  // Every object of the tree named `name`; empty when there is none.
  const std::vector<Object*>& Named(std::string_view name) const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  std::unordered_map<std::string, std::vector<Object*>, Hash, std::equal_to<>> byName_;
};

}  // namespace eng
